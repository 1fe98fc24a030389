#!/usr/bin/env python3
"""Checks the form assembler and the set-up splitter on small forms written for each case."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest
import xml.etree.ElementTree as ET

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
ASSEMBLER = os.path.join(TOOLS, "assembleform.py")
SPLITTER = os.path.join(TOOLS, "splitform.py")
UIC = os.environ.get("UIC", "uic")

FRAME = """<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Win</class>
 <widget class="QMainWindow" name="Win">
  <widget class="QWidget" name="central">
   <layout class="QVBoxLayout" name="centralLayout">
    <item>
     <widget class="QTabWidget" name="tabs">
      <widget class="QWidget" name="pageA">
       <attribute name="title"><string>A</string></attribute>
      </widget>
      <widget class="QWidget" name="pageB">
       <attribute name="title"><string>B</string></attribute>
      </widget>
     </widget>
    </item>
    <item>
     <widget class="QPushButton" name="send">
      <property name="styleSheet"><string notr="true">@red</string></property>
     </widget>
    </item>
   </layout>
  </widget>
 </widget>
 <tabstops>
  <tabstop>tabs</tabstop>
  <tabstop>pageA</tabstop>
  <tabstop>pageB</tabstop>
  <tabstop>send</tabstop>
 </tabstops>
 <connections/>
</ui>
"""

STYLES = """<stylekinds>
 <kind name="red">color: red;
</kind>
</stylekinds>
"""


def page(name, body="", tabstops=(), connections=(), cls="QWidget"):
    stops = "".join(f"<tabstop>{t}</tabstop>" for t in tabstops)
    conns = "".join(
        f"<connection><sender>{s}</sender><signal>toggled(bool)</signal>"
        f"<receiver>{r}</receiver><slot>setHidden(bool)</slot></connection>" for s, r in connections)
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>{name}</class>
 <widget class="{cls}" name="{name}">
  <layout class="QVBoxLayout" name="{name}Layout">{body}</layout>
 </widget>
 <tabstops>{stops}</tabstops>
 <connections>{conns}</connections>
</ui>
"""


def box(name):
    return f'<item><widget class="QCheckBox" name="{name}"/></item>'


class AssembleFormTest(unittest.TestCase):
    def run_assembler(self, fragments, frame=FRAME, styles=STYLES):
        with tempfile.TemporaryDirectory() as tmp:
            paths = []
            for name, text in [("frame.ui", frame)] + list(fragments.items()):
                path = os.path.join(tmp, name)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
                paths.append(path)
            with open(os.path.join(tmp, "styles.xml"), "w", encoding="utf-8") as f:
                f.write(styles)
            out = os.path.join(tmp, "out.ui")
            result = subprocess.run(
                [sys.executable, ASSEMBLER, "--frame", paths[0], "--styles", os.path.join(tmp, "styles.xml"),
                 "--output", out] + paths[1:], capture_output=True, text=True)
            tree = ET.parse(out).getroot() if result.returncode == 0 else None
            return result, tree

    def test_pages_fill_their_placeholders_and_keep_the_titles(self):
        result, ui = self.run_assembler({"a.ui": page("pageA", box("boxA")), "b.ui": page("pageB", box("boxB"))})
        self.assertEqual(result.returncode, 0, result.stderr)
        tabs = ui.find(".//widget[@name='tabs']")
        pages = tabs.findall("widget")
        self.assertEqual([p.get("name") for p in pages], ["pageA", "pageB"])
        self.assertEqual(pages[0].findtext("attribute/string"), "A")
        self.assertIsNotNone(pages[0].find(".//widget[@name='boxA']"))
        self.assertIsNotNone(pages[1].find(".//widget[@name='boxB']"))

    def test_sub_page_fragments_nest(self):
        outer = page("pageA", '<item><widget class="QTabWidget" name="inner">'
                              '<widget class="QWidget" name="sub"/></widget></item>')
        result, ui = self.run_assembler({"a.ui": outer, "sub.ui": page("sub", box("deep"))})
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIsNotNone(ui.find(".//widget[@name='sub']//widget[@name='deep']"))

    def test_tab_stops_of_a_page_replace_its_name_in_the_chain(self):
        result, ui = self.run_assembler({
            "a.ui": page("pageA", box("a1") + box("a2"), tabstops=("a2", "a1")),
            "b.ui": page("pageB", box("b1"), tabstops=("b1",))})
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual([t.text for t in ui.findall("tabstops/tabstop")], ["tabs", "a2", "a1", "b1", "send"])

    def test_connections_are_merged_in_page_order(self):
        result, ui = self.run_assembler({
            "b.ui": page("pageB", box("b1"), connections=(("b1", "send"),)),
            "a.ui": page("pageA", box("a1"), connections=(("a1", "send"),))})
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual([c.findtext("sender") for c in ui.findall("connections/connection")], ["a1", "b1"])

    def test_style_kind_is_replaced_by_its_text(self):
        result, ui = self.run_assembler({})
        self.assertEqual(result.returncode, 0, result.stderr)
        sheet = ui.find(".//widget[@name='send']/property[@name='styleSheet']/string")
        self.assertEqual(sheet.text, "color: red;\n")
        self.assertEqual(sheet.get("notr"), "true")

    def test_errors_fail_the_build(self):
        cases = {
            "duplicate widget across pages": (
                {"a.ui": page("pageA", box("same")), "b.ui": page("pageB", box("same"))},
                "duplicate object name 'same'"),
            "duplicate layout name": (
                {"a.ui": page("pageA", '<item><layout class="QHBoxLayout" name="centralLayout"/></item>')},
                "duplicate object name 'centralLayout'"),
            "page named like a frame widget": (
                {"a.ui": page("pageA", box("send"))}, "duplicate object name 'send'"),
            "fragment without placeholder": (
                {"c.ui": page("pageC")}, "no placeholder"),
            "unknown style kind": (
                {"a.ui": page("pageA", '<item><widget class="QLabel" name="l"><property name="styleSheet">'
                                       '<string>@blue</string></property></widget></item>')},
                "unknown style kind 'blue'"),
            "connection to a missing widget": (
                {"a.ui": page("pageA", box("a1"), connections=(("a1", "nowhere"),))}, "'nowhere' names no object"),
            "tab stop of a missing widget": (
                {"a.ui": page("pageA", box("a1"), tabstops=("ghost",))}, "tab stop 'ghost'"),
            "page of another class": (
                {"a.ui": page("pageA", cls="QFrame")}, "placeholder a QWidget"),
        }
        for name, (fragments, message) in cases.items():
            with self.subTest(name):
                result, _ = self.run_assembler(fragments)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)


SMALL_FORM = """<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Win</class>
 <widget class="QMainWindow" name="Win">
  <widget class="QWidget" name="central">
   <layout class="QVBoxLayout" name="centralLayout">
    <item><widget class="QPushButton" name="send"><property name="text"><string>Send</string></property></widget></item>
    <item><widget class="QLabel" name="{second}"/></item>
   </layout>
  </widget>
 </widget>
</ui>
"""


class SplitFormTest(unittest.TestCase):
    def run_splitter(self, second):
        with tempfile.TemporaryDirectory() as tmp:
            form = os.path.join(tmp, "win.ui")
            with open(form, "w", encoding="utf-8") as f:
                f.write(SMALL_FORM.replace("{second}", second))
            header, source = os.path.join(tmp, "win.h"), os.path.join(tmp, "win.cpp")
            result = subprocess.run([sys.executable, SPLITTER, "--uic", UIC, form, header, source,
                                     "--include", "forms/win.h"], capture_output=True, text=True)
            if result.returncode != 0:
                return result, None, None
            with open(header, encoding="utf-8") as h, open(source, encoding="utf-8") as c:
                return result, h.read(), c.read()

    def test_header_declares_and_source_defines_the_set_up(self):
        result, header, source = self.run_splitter("label")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("QPushButton *send;", header)
        self.assertIn("void setupUi(QMainWindow *Win);", header)
        self.assertIn("void retranslateUi(QMainWindow *Win);", header)
        self.assertNotIn("setText", header)
        self.assertTrue(source.startswith('#include "forms/win.h"'))
        self.assertIn("void Ui_Win::setupUi(QMainWindow *Win)\n{", source)
        self.assertIn("void Ui_Win::retranslateUi(QMainWindow *Win)\n{", source)
        self.assertIn('send->setText(QCoreApplication::translate("Win", "Send", nullptr));', source)

    def test_a_uic_warning_fails(self):
        result, _, _ = self.run_splitter("send")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("already in use", result.stderr)


if __name__ == "__main__":
    unittest.main()
