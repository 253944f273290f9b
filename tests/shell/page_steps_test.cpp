// Paging with Up and Down: the quarters of the enlarged view, the ends of the book and the
// menu modes that keep the arrows for their entries.
#include <gtest/gtest.h>

#include "shell/page_steps.h"
#include "shell_fixture.h"

namespace lector::test {
namespace {

// Calls the step routines with a page number and checks their answer, the page they leave and the
// quarter of the page in view. The quarter lives in the reader's focus column and line, so
// successive calls go on from where the last one ended. The constructor sets a book of ten pages
// with the enlarged two-column view on; the tests of the book's ends and of menu pages switch that
// view off.
struct PageStepsTest : ShellFixture {
  PageStepsTest() {
    reader.directory.lastPage = 10;
    reader.render.focusMode = true;
    reader.render.twoColumnPage = true;
  }
  std::pair<int, int> Quarter() const {
    return {reader.render.focusColumn, reader.render.focusLine};
  }
};

TEST_F(PageStepsTest, DownFourTimesWalksTheQuartersToTheNextPagesFirstQuarter) {
  std::int16_t page = 4;
  const std::pair<int, int> walk[] = {{1, 11}, {2, 1}, {2, 11}, {1, 1}};
  for (const auto& q : walk) {
    EXPECT_TRUE(StepDown(reader, page));
    EXPECT_EQ(Quarter(), q);
  }
  EXPECT_EQ(page, 5);
}

TEST_F(PageStepsTest, UpFromTheFirstQuarterGoesToTheLastQuarterOfThePreviousPage) {
  std::int16_t page = 5;
  EXPECT_TRUE(StepUp(reader, page));
  EXPECT_EQ(page, 4);
  EXPECT_EQ(Quarter(), std::make_pair(2, 11));
  EXPECT_TRUE(StepUp(reader, page));
  EXPECT_EQ(Quarter(), std::make_pair(2, 1));
  EXPECT_TRUE(StepUp(reader, page));
  EXPECT_EQ(Quarter(), std::make_pair(1, 11));
}

TEST_F(PageStepsTest, TheEndsOfTheBookStopTheSteps) {
  reader.render.focusMode = false;
  std::int16_t page = 1;
  EXPECT_FALSE(StepUp(reader, page));
  page = 10;
  EXPECT_FALSE(StepDown(reader, page));
  // Up stops at page -1 as it does at page 1, while Down leads on from -1 to page 0.
  page = -1;
  EXPECT_FALSE(StepUp(reader, page));
  EXPECT_TRUE(StepDown(reader, page));
  EXPECT_EQ(page, 0);
}

TEST_F(PageStepsTest, MenuPagesKeepDownForTheirEntriesUnlessThePageWasInterrupted) {
  reader.render.focusMode = false;
  reader.state.menuMode = 2;
  std::int16_t page = 0;
  EXPECT_FALSE(StepDown(reader, page));
  EXPECT_EQ(page, 0);
  reader.render.pageInterrupted = true;
  EXPECT_TRUE(StepDown(reader, page));
  EXPECT_EQ(page, 1);
  reader.state.menuMode = 3;
  EXPECT_FALSE(StepUp(reader, page));
}

TEST_F(PageStepsTest, RightAndLeftMoveBetweenTheColumns) {
  std::int16_t page = 4;
  EXPECT_TRUE(StepRight(reader, page));
  EXPECT_EQ(Quarter(), std::make_pair(2, 1));
  EXPECT_TRUE(StepLeft(reader, page));
  EXPECT_EQ(Quarter(), std::make_pair(1, 1));
  EXPECT_TRUE(StepLeft(reader, page));
  EXPECT_EQ(page, 3);
  EXPECT_EQ(Quarter(), std::make_pair(2, 11));
  EXPECT_TRUE(StepRight(reader, page));
  EXPECT_EQ(page, 4);
}

}  // namespace
}  // namespace lector::test
