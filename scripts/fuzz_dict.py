#!/usr/bin/env python3
"""Writes a libFuzzer dictionary of every key and text value in the content files, so the content
fuzzer can put real kinds, field and template names together. Usage: fuzz_dict.py CONTENT OUT"""
import json
import pathlib
import sys


def strings(value):
    if isinstance(value, dict):
        for key, inner in value.items():
            yield key
            yield from strings(inner)
    elif isinstance(value, list):
        for inner in value:
            yield from strings(inner)
    elif isinstance(value, str):
        yield value


def entry(text):
    # A dictionary entry is the token as it stands in JSON, quotes included, in libFuzzer's escapes.
    token = json.dumps(text)
    escaped = "".join(c if c.isprintable() and c not in '"\\' else "\\x%02x" % ord(c) for c in token)
    return '"' + escaped + '"'


def main():
    content, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    found = set()
    for file in sorted(content.rglob("*.json")):
        found.update(strings(json.loads(file.read_text())))
    out.write_text("".join(entry(text) + "\n" for text in sorted(found) if text.isascii()))


if __name__ == "__main__":
    main()
