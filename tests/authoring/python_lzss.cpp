// Debian's python3-lzss called through the system interpreter (the one that sees Debian's
// packages) with files in a temporary directory.
#include "python_lzss.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "authoring/files.h"

namespace lector::test {

// Passes the input to the Python package through files named in and out, in a directory named
// after the run's seed and the current test, and removes them afterwards. It must be called while
// a test is running, as current_test_info is null otherwise.
Bytes RunPythonLzss(const std::string& function, const Bytes& input) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("lector-pylzss-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::create_directories(dir);
  WriteWholeFile(dir / "in", input);
  const std::string command =
      "/usr/bin/python3 -c \"import lzss,sys; "
      "open(sys.argv[2],'wb').write(lzss." +
      function + "(open(sys.argv[1],'rb').read()))\" '" + (dir / "in").string() + "' '" +
      (dir / "out").string() + "'";
  const int status = std::system(command.c_str());
  EXPECT_EQ(status, 0) << "python3-lzss failed (scripts/setup installs it): " << command;
  // On failure the out file may not exist, so the result is empty; the EXPECT above has already
  // failed the test.
  Bytes out = status == 0 ? ReadWholeFile(dir / "out") : Bytes{};
  std::filesystem::remove_all(dir);
  return out;
}

}  // namespace lector::test
