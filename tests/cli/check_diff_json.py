#!/usr/bin/python3
"""Checks a JSON output of kelvane-diff: valid under the schema and, when the
text output of the same comparison is given, the same lines in the same order,
the texts of the JSON shown with the escapes of the text.

    check_diff_json.py SCHEMA JSON [TEXT]

Exit status 0 when it holds, 1 when not (the reason on standard error), 77
when python3-jsonschema is missing."""
import codecs
import json
import re
import sys

try:
    import jsonschema
except ImportError:
    sys.exit(77)

# Bytes of the text that are no UTF-8 read as Latin-1, as the JSON writes them.
codecs.register_error("latin1bytes", lambda e: ("".join(chr(b) for b in e.object[e.start:e.end]), e.end))


# The escapes of the text, by character; tab and everything else stay.
ESCAPES = {"\a": "\\a", "\b": "\\b", "\n": "\\n", "\v": "\\v", "\f": "\\f", "\r": "\\r"}
BIDI = set(range(0x202A, 0x202F)) | set(range(0x2066, 0x206A))


def shown(text):
    out = []
    for c in text:
        code = ord(c)
        if c in ESCAPES:
            out.append(ESCAPES[c])
        elif (code < 0x20 and c != "\t") or code == 0x7F:
            out.append("\\%03o" % code)
        elif 0x80 <= code <= 0x9F:
            # A C1 character and a byte 0x80 to 0x9F that is no UTF-8 are one
            # in the JSON; the text tells them apart, which normal() undoes.
            out.append("\\x%02x" % code)
        elif code in BIDI:
            out.append("\\u%04x" % code)
        else:
            out.append(c)
    return "".join(out)


def normal(line):
    return re.sub(r"\\u00([89][0-9a-f])", r"\\x\1", line)


def render(nodes, depth, out):
    for node in nodes:
        node = {key: shown(value) if isinstance(value, str) else value for key, value in node.items()}
        if isinstance(node.get("from"), dict):
            node["from"] = {key: shown(value) for key, value in node["from"].items()}
        if node["form"] == "property":
            text = "Attribute <%s> changed" % node["property"]
            if "value" in node:
                text += ' to "%s"' % node["value"]
        elif node["form"] == "item":
            text = 'Attribute <%s> "%s" %s' % (node["property"], node["item"], node["verb"])
        elif node["verb"] == "Moved":
            text = '%s "%s" relocated from %s "%s"' % (
                node["kind"], node["name"], node["from"]["kind"], node["from"]["name"])
        else:
            text = node["kind"] + (' "%s"' % node["name"] if "name" in node else " ")
            if "exportControl" in node:
                text += " (%s)" % node["exportControl"]
            if "type" in node:
                text += " : " + node["type"]
            if "target" in node:
                text += " to " + ("(%s)" % node["target"] if node["target"] is not None else "")
            text += " " + node["verb"]
        out.append(" " * min(depth * 3, 255) + text)
        render(node["children"], depth + 1, out)


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        schema = json.load(f)
    with open(sys.argv[2], "rb") as f:
        document = json.loads(f.read().decode("utf-8"))
    try:
        jsonschema.validate(document, schema, cls=jsonschema.Draft202012Validator)
    except jsonschema.ValidationError as error:
        print("invalid: %s" % error.message, file=sys.stderr)
        return 1
    if len(sys.argv) > 3:
        with open(sys.argv[3], "rb") as f:
            # The header line first, then the report.
            expected = [normal(line) for line in f.read().decode("utf-8", "latin1bytes").split("\n")[1:-1]]
        lines = []
        render(document.get("differences", []), 0, lines)
        if document["identical"]:
            lines.insert(0, "Models are identical")
        if lines != expected:
            for number, (got, want) in enumerate(zip(lines + [""] * len(expected), expected + [""] * len(lines))):
                if got != want:
                    print("line %d: JSON gives %r, text has %r" % (number + 2, got, want), file=sys.stderr)
                    break
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
