#!/usr/bin/env python3
"""Assembles the main window form from its Qt Designer fragments.

The frame fragment holds the QMainWindow; every other fragment holds one page (or sub-page)
whose top-level widget carries the name of an empty placeholder widget in the frame or in
another fragment. The placeholder keeps its own attributes (tab title, tab icon) and takes the
fragment's properties, layout and children. Each fragment's tab stops replace the entry that
names the fragment in the chain of the fragment around it; connections, custom widgets, button
groups and resource includes are merged in assembly order.

A style sheet written as "@kind" is replaced by that kind's text from the style catalogue.

Fails (exit status 1) on a duplicate object name, an unknown style kind, a fragment without a
placeholder, and a tab stop, connection or action reference naming no object of the form.
"""

import argparse
import sys
import xml.etree.ElementTree as ET

NAMED = ("widget", "layout", "spacer", "action", "actiongroup", "buttongroup")
MERGED_SECTIONS = ("customwidgets", "connections", "buttongroups")


class FormError(Exception):
    pass


class Fragment:
    def __init__(self, path):
        self.path = path
        try:
            self.ui = ET.parse(path).getroot()
        except ET.ParseError as e:
            raise FormError(f"{path}: {e}")
        self.root = self.ui.find("widget")
        if self.root is None:
            raise FormError(f"{path}: no top-level widget")
        self.name = self.root.get("name")
        self.used = False

    def tabstops(self):
        section = self.ui.find("tabstops")
        return [] if section is None else [t.text.strip() for t in section.findall("tabstop")]


def load_styles(path):
    kinds = {}
    for kind in ET.parse(path).getroot().findall("kind"):
        name = kind.get("name")
        if name in kinds:
            raise FormError(f"{path}: style kind '{name}' defined twice")
        kinds[name] = kind.text or ""
    return kinds


def splice(widget, fragments, order):
    """Fills placeholders below widget (depth first), recording the fragments in the order used."""
    for child in list(widget):
        if child.tag not in ("widget", "layout", "item"):
            continue
        if child.tag == "widget" and child.get("name") in fragments:
            fill_placeholder(child, fragments[child.get("name")], fragments, order)
        else:
            splice(child, fragments, order)


def fill_placeholder(placeholder, fragment, fragments, order):
    if fragment.used:
        raise FormError(f"{fragment.path}: placeholder '{fragment.name}' found twice")
    if placeholder.get("class") != fragment.root.get("class"):
        raise FormError(f"{fragment.path}: '{fragment.name}' is a {fragment.root.get('class')}, "
                        f"its placeholder a {placeholder.get('class')}")
    fragment.used = True
    order.append(fragment)
    for child in [c for c in placeholder if c.tag != "attribute"]:
        placeholder.remove(child)
    for child in fragment.root:
        if child.tag != "attribute":
            placeholder.append(child)
    splice(placeholder, fragments, order)


def expand_tabstops(names, fragments, seen):
    out = []
    for name in names:
        if name in fragments:
            if name in seen:
                raise FormError(f"tab stops: fragment '{name}' named twice")
            seen.add(name)
            out += expand_tabstops(fragments[name].tabstops(), fragments, seen)
        else:
            out.append(name)
    return out


def owners(fragments):
    """Maps every element to the file it comes from, before the fragments are spliced."""
    return {id(elem): f.path for f in fragments for elem in f.ui.iter()}


def collect_names(ui, owner):
    """Maps every object name of the assembled form to the file that defines it."""
    origin = {}
    duplicates = []
    for elem in ui.iter():
        name = elem.get("name")
        if elem.tag not in NAMED or not name:
            continue
        if name in origin:
            duplicates.append(f"duplicate object name '{name}' in {origin[name]} and {owner[id(elem)]}")
        else:
            origin[name] = owner[id(elem)]
    if duplicates:
        raise FormError("\n".join(duplicates))
    return origin


def substitute_styles(ui, kinds):
    for prop in ui.iter("property"):
        if prop.get("name") != "styleSheet":
            continue
        string = prop.find("string")
        if string is None or not (string.text or "").startswith("@"):
            continue
        kind = string.text[1:].strip()
        if kind not in kinds:
            raise FormError(f"unknown style kind '{kind}'")
        string.text = kinds[kind]
        string.set("notr", "true")


def merge_sections(frame, order):
    for tag in MERGED_SECTIONS:
        target = frame.ui.find(tag)
        for fragment in order:
            section = fragment.ui.find(tag)
            if section is None or len(section) == 0:
                continue
            if target is None:
                target = ET.SubElement(frame.ui, tag)
            for item in section:
                if tag == "customwidgets" and any(
                        c.findtext("class") == item.findtext("class") for c in target):
                    continue
                target.append(item)
    includes = frame.ui.find("resources")
    for fragment in order:
        for inc in fragment.ui.findall("resources/include"):
            if includes is None:
                includes = ET.SubElement(frame.ui, "resources")
            if not any(i.get("location") == inc.get("location") for i in includes):
                includes.append(inc)


def check_references(ui, origin, window_name):
    known = set(origin) | {window_name}
    widgets = {e.get("name") for e in ui.iter("widget")}
    errors = []
    for t in ui.findall("tabstops/tabstop"):
        if t.text not in widgets:
            errors.append(f"tab stop '{t.text}' names no widget")
    for c in ui.findall("connections/connection"):
        for role in ("sender", "receiver"):
            if c.findtext(role) not in known:
                errors.append(f"connection {role} '{c.findtext(role)}' names no object")
    for a in ui.iter("addaction"):
        if a.get("name") not in known and a.get("name") != "separator":
            errors.append(f"addaction '{a.get('name')}' names no action or menu")
    if errors:
        raise FormError("\n".join(errors))


def assemble(frame_path, fragment_paths, styles_path):
    frame = Fragment(frame_path)
    if frame.root.get("class") != "QMainWindow":
        raise FormError(f"{frame_path}: the frame must hold a QMainWindow")
    fragments = {}
    for path in fragment_paths:
        fragment = Fragment(path)
        if fragment.name in fragments:
            raise FormError(f"{path}: '{fragment.name}' is also the root of {fragments[fragment.name].path}")
        fragments[fragment.name] = fragment
    owner = owners([frame] + list(fragments.values()))
    order = []
    splice(frame.root, fragments, order)
    unused = [f.path for f in fragments.values() if not f.used]
    if unused:
        raise FormError("\n".join(f"{p}: no placeholder of this name in the form" for p in unused))
    origin = collect_names(frame.ui, owner)
    tabstops = frame.ui.find("tabstops")
    if tabstops is not None:
        chain = expand_tabstops([t.text.strip() for t in tabstops], fragments, set())
        if len(set(chain)) != len(chain):
            raise FormError("tab stops: a widget appears twice in the chain")
        tabstops.clear()
        for name in chain:
            ET.SubElement(tabstops, "tabstop").text = name
    merge_sections(frame, order)
    substitute_styles(frame.ui, load_styles(styles_path))
    check_references(frame.ui, origin, frame.name)
    return frame.ui


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--frame", required=True)
    parser.add_argument("--styles", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("fragments", nargs="*")
    args = parser.parse_args()
    try:
        ui = assemble(args.frame, args.fragments, args.styles)
    except FormError as e:
        print(f"assembleform: error: {e}", file=sys.stderr)
        return 1
    ET.ElementTree(ui).write(args.output, encoding="UTF-8", xml_declaration=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
