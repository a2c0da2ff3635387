"""Checks every catalogue in translations/ and the desktop files: each entry translated (none unfinished, obsolete or
vanished), the placeholders of its source kept (%1, %d, %s), and the access keys of a window
unique in every language: one access key wherever the source has one, and no two controls that
answer the same Alt key at once (a window's buttons and menu titles; the items of one menu); the
desktop entry and the metainfo translated into every language of the catalogues.
Usage: python3 check_catalogues.py <translations folder> <resources folder (.ui, desktop files)>"""

import collections
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:\d+|[ds])")


def access_key(text):
    """The character after a single &, or None; '&&' is a literal ampersand."""
    keys = [m.group(1) for m in re.finditer(r"(?<!&)&([^&])", text)]
    return keys


def key_groups(ui_folder):
    """Per context (the .ui's class), the lists of source texts whose access keys must differ."""
    groups = collections.defaultdict(list)
    for path in glob.glob(os.path.join(ui_folder, "*.ui")):
        root = ET.parse(path).getroot()
        context = root.findtext("class")
        actions = {a.get("name"): a.findtext("property[@name='text']/string")
                   for a in root.iter("action")}
        window_level = []
        for widget in root.iter("widget"):
            if widget.get("class") == "QMenu":
                window_level.append(widget.findtext("property[@name='title']/string"))
                groups[context].append([actions[a.get("name")] for a in widget.iter("addaction")
                                        if a.get("name") in actions])
            elif widget.get("class") in ("QPushButton", "QCheckBox", "QRadioButton", "QLabel",
                                         "QGroupBox"):
                for name in ("text", "title"):
                    text = widget.findtext(f"property[@name='{name}']/string")
                    if text and access_key(text):
                        window_level.append(text)
        groups[context].append(window_level)
    return groups


def check_file(path, groups):
    problems = []
    tree = ET.parse(path)
    name = os.path.basename(path)
    for context in tree.getroot().iter("context"):
        context_name = context.findtext("name")
        translated = {}
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type")
            text = translation.text or ""
            where = f"{name}: {context_name}: {source!r}"
            if kind is not None:
                problems.append(f"{where} is {kind}")
                continue
            if not text.strip():
                problems.append(f"{where} has no translation")
                continue
            if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                problems.append(f"{where}: the translation {text!r} changes the placeholders")
            if len(access_key(source)) != len(access_key(text)):
                problems.append(f"{where}: the translation {text!r} has "
                                f"{len(access_key(text))} access keys, the source "
                                f"{len(access_key(source))}")
            if source.count("\n") != text.count("\n"):
                problems.append(f"{where}: the translation {text!r} has other line breaks")
            translated[source] = text
        for group in groups.get(context_name, []):
            owners = collections.defaultdict(list)
            for source in group:
                for key in access_key(translated.get(source, source)):
                    owners[key.casefold()].append(translated.get(source, source))
            for key, texts in owners.items():
                if len(texts) > 1:
                    problems.append(f"{name}: {context_name}: access key {key!r} in {texts}")
    return problems


def check_desktop_files(resources, languages):
    """The desktop entry and the metainfo speak every language the catalogues do."""
    problems = []
    entry = os.path.join(resources, "example.quenlar.Tesmo.desktop")
    with open(entry, encoding="utf-8") as file:
        keys = {line.split("=", 1)[0] for line in file if "=" in line}
    metainfo = ET.parse(os.path.join(resources, "example.quenlar.Tesmo.metainfo.xml.in")).getroot()
    xml_lang = "{http://www.w3.org/XML/1998/namespace}lang"
    english = [e for e in metainfo.iter() if e.tag in ("summary", "p", "li")
               and xml_lang not in e.attrib]
    for language in languages:
        for key in ("GenericName", "Comment", "Keywords"):
            if f"{key}[{language}]" not in keys:
                problems.append(f"{os.path.basename(entry)}: no {key}[{language}]")
        translated = [e for e in metainfo.iter() if e.get(xml_lang) == language]
        if len(translated) != len(english):
            problems.append(f"metainfo: {len(translated)} texts in {language}, "
                            f"{len(english)} in English")
    return problems


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    folder, ui_folder = sys.argv[1:]
    groups = key_groups(ui_folder)
    files = sorted(glob.glob(os.path.join(folder, "*.ts")))
    if not files:
        print(f"no catalogue in {folder}", file=sys.stderr)
        return 1
    problems = [p for path in files for p in check_file(path, groups)]
    languages = sorted({os.path.basename(f).split("_", 1)[1][:-len(".ts")] for f in files})
    problems += check_desktop_files(ui_folder, languages)
    for problem in problems:
        print(problem)
    print(f"{len(files)} catalogues, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
