#!/usr/bin/env python3
"""Fills unfinished entries of translations/pcp_es.ts and pcp_en.ts from the
Portuguese/Spanish/English lines of translations/incoming/*.tsv. When every
entry is translated the merged .tsv files are removed; otherwise the texts
still waiting are listed and the files stay."""
import glob
import html
import os
import re
import sys

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'translations')
incoming = sorted(glob.glob(os.path.join(root, 'incoming', '*.tsv')))
known = {'es': {}, 'en': {}}
for path in incoming:
    with open(path, encoding='utf-8') as lines:
        for number, line in enumerate(lines, 1):
            line = line.rstrip('\n')
            if not line.strip():
                continue
            parts = line.split('\t')
            if len(parts) != 3:
                sys.exit('%s:%d: expected Portuguese<TAB>Spanish<TAB>English' % (path, number))
            portuguese, spanish, english = (part.replace('\\r', '\r').replace('\\n', '\n') for part in parts)
            known['es'][portuguese] = spanish
            known['en'][portuguese] = english

# lupdate writes control characters such as the carriage return as <byte value="xd"/>.
ts_text = r'((?:[^<]|<byte value="x[0-9a-fA-F]+"/>)*)'
unfinished = re.compile(r'<source>' + ts_text + r'</source>(\s*)<translation type="unfinished">' + ts_text
                        + r'</translation>')
byte = re.compile(r'<byte value="x([0-9a-fA-F]+)"/>')


def from_ts(text):
    return html.unescape(byte.sub(lambda code: chr(int(code.group(1), 16)), text))


def to_ts(text):
    return re.sub(r'[\x00-\x08\x0b\x0c\x0e-\x1f]|\r', lambda char: '<byte value="x%x"/>' % ord(char.group(0)),
                  html.escape(text, quote=False))


missing = 0
for language in ('es', 'en'):
    path = os.path.join(root, 'pcp_%s.ts' % language)
    with open(path, encoding='utf-8') as ts:
        text = ts.read()

    def fill(match):
        global missing
        translation = known[language].get(from_ts(match.group(1)))
        if translation is None:
            missing += 1
            print('%s: no translation for %r' % (language, from_ts(match.group(1))))
            return match.group(0)
        return '<source>%s</source>%s<translation>%s</translation>' % (
            match.group(1), match.group(2), to_ts(translation))

    text = unfinished.sub(fill, text)
    with open(path, 'w', encoding='utf-8') as ts:
        ts.write(text)

if missing:
    sys.exit('%d text(s) still need a translation: add them to translations/incoming/*.tsv and run again' % missing)
for path in incoming:
    os.remove(path)
