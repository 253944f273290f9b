#!/usr/bin/python3
"""Checks that every internal link of an export resolves: each href and src of every HTML or
XHTML page names a file of the export, and each fragment an id inside that file; in an EPUB the
package's manifest and spine and the container's root file too. Prints each fault; exits 1 when
there is any.

    check_links.py DIR | BOOK.epub
"""
import html.parser
import posixpath
import re
import sys
import urllib.parse
import zipfile


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.ids = set()
        self.refs = []

    def handle_starttag(self, tag, attrs):
        for name, value in attrs:
            if name == "id":
                self.ids.add(value)
            if name in ("href", "src") and value is not None:
                self.refs.append(value)

    handle_startendtag = handle_starttag


def read_files(target):
    if target.endswith(".epub"):
        with zipfile.ZipFile(target) as z:
            return {n: z.read(n) for n in z.namelist()}
    import os
    files = {}
    for root, _, names in os.walk(target):
        for n in names:
            path = os.path.join(root, n)
            with open(path, "rb") as f:
                files[os.path.relpath(path, target).replace(os.sep, "/")] = f.read()
    return files


def main():
    target = sys.argv[1]
    files = read_files(target)
    faults = []
    pages = {}
    for name, data in files.items():
        if name.endswith((".html", ".xhtml")):
            p = Page()
            p.feed(data.decode("utf-8"))
            pages[name] = p
    links = 0
    for name, page in pages.items():
        for ref in page.refs:
            url = urllib.parse.urlsplit(ref)
            if url.scheme or url.netloc:
                faults.append(f"{name}: a link leaves the export: {ref}")
                continue
            path = posixpath.normpath(posixpath.join(posixpath.dirname(name),
                                                     urllib.parse.unquote(url.path)))
            if url.path == "":
                path = name
            links += 1
            if path not in files:
                faults.append(f"{name}: {ref}: no file {path}")
            elif url.fragment and (path not in pages or url.fragment not in pages[path].ids):
                faults.append(f"{name}: {ref}: no id {url.fragment} in {path}")
    if target.endswith(".epub"):
        container = files.get("META-INF/container.xml", b"").decode("utf-8")
        roots = re.findall(r'full-path="([^"]+)"', container)
        if not roots or roots[0] not in files:
            faults.append("META-INF/container.xml: the package document is missing")
        else:
            opf = files[roots[0]].decode("utf-8")
            base = posixpath.dirname(roots[0])
            ids = set(re.findall(r'<item id="([^"]+)"', opf))
            for href in re.findall(r'<item [^>]*href="([^"]+)"', opf):
                links += 1
                if posixpath.join(base, href) not in files:
                    faults.append(f"{roots[0]}: the manifest names a missing file {href}")
            for idref in re.findall(r'<itemref idref="([^"]+)"', opf):
                links += 1
                if idref not in ids:
                    faults.append(f"{roots[0]}: the spine names a missing item {idref}")
    for f in faults:
        print(f)
    print(f"{len(pages)} pages, {links} links checked, {len(faults)} faults")
    return 1 if faults or not pages else 0


if __name__ == "__main__":
    sys.exit(main())
