"""The manual the build writes beside the program is a whole PDF with pages.

Usage: test_manualpdf.py <path of qoterm_manual.pdf>
"""
import re
import sys
import unittest

PDF_PATH = None


class ManualPdf(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(PDF_PATH, "rb") as f:
            cls.data = f.read()

    def test_is_a_pdf_file(self):
        self.assertTrue(self.data.startswith(b"%PDF-1."), self.data[:16])
        self.assertTrue(self.data.rstrip().endswith(b"%%EOF"), "no end-of-file mark: cut short")

    def test_page_tree_counts_its_pages(self):
        pages = len(re.findall(rb"/Type\s*/Page(?![a-zA-Z])", self.data))
        counts = [int(n) for n in re.findall(rb"/Type\s*/Pages\b[^>]*?/Count\s+(\d+)", self.data)]
        self.assertEqual(counts, [pages], "one page tree that counts every page object")
        # The manual covers the links, the pages, config.ini and the messages: several pages.
        self.assertGreaterEqual(pages, 3)

    def test_has_its_title(self):
        # The writer stores the title as UTF-16 with a byte order mark, in a literal string.
        title = "qoterm user manual".encode("utf-16-be")
        info = re.search(rb"/Title\s*\((.*?)\)\s*/", self.data, re.S)
        self.assertIsNotNone(info, "no document title")
        raw = re.sub(rb"\\(.)", rb"\1", info.group(1))
        self.assertIn(title, raw)


if __name__ == "__main__":
    PDF_PATH = sys.argv.pop(1)
    unittest.main()
