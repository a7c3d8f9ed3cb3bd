#!/usr/bin/env python3
"""The GBK conversion table that both builds' core tests check.

Every fixed text of the program (each non-ASCII string literal under src/,
the Qt and Win32 toolkits' own sources left out), the 78 formula hints of the
case table, and the edge bytes of code page 936 listed in edges.txt.

  gbk_table.py write ROOT   writes tests/gbk/gbk_table.inc
  gbk_table.py check ROOT   fails when a fixed text is missing from it
"""
import pathlib
import re
import sys

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def strip_comments(code):
    out, i, n = [], 0, len(code)
    while i < n:
        c = code[i]
        if c == '"':
            m = LITERAL.match(code, i)
            if m:
                out.append(m.group(0))
                i = m.end()
                continue
        if code.startswith('//', i):
            j = code.find('\n', i)
            i = n if j < 0 else j
            continue
        if code.startswith('/*', i):
            j = code.find('*/', i + 2)
            i = n if j < 0 else j + 2
            continue
        if c == "'":
            j = i + 1
            while j < n and code[j] != "'":
                j += 2 if code[j] == '\\' else 1
            out.append(code[i:j + 1])
            i = j + 1
            continue
        out.append(c)
        i += 1
    return ''.join(out)


def unescape(body):
    # Only the escapes our sources use next to Chinese text.
    return (body.replace('\\r', '\r').replace('\\n', '\n')
            .replace('\\t', '\t').replace('\\"', '"').replace('\\\\', '\\'))


def fixed_texts(root):
    texts = set()
    for path in sorted((root / 'src').rglob('*')):
        if path.suffix not in ('.cpp', '.h'):
            continue
        rel = path.relative_to(root / 'src').as_posix()
        if rel.startswith(('toolkit/qt/', 'toolkit/win32/', 'app/win32/')):
            continue
        code = strip_comments(path.read_text(encoding='utf-8'))
        for m in LITERAL.finditer(code):
            body = m.group(1)
            if re.search(r'[^\x00-\x7f]', body) and '\\x' not in body:
                texts.add(unescape(body))
    return texts


def hints(root):
    path = root / 'src' / 'cube' / 'case_table.cpp'
    if not path.exists():
        path = root / 'casegen' / 'case_table.cpp'
    table = path.read_text(encoding='utf-8')
    out = []
    for m in re.finditer(r'\{(\d+), "([^"]*)", "([^"]*)"\}', table):
        name, algorithm = m.group(2), m.group(3)
        out.append(name + '：' + algorithm if name else algorithm)
    return out


def c_string(data):
    return '"' + ''.join('\\x%02x' % b for b in data) + '"'


def rows(root):
    rows = []
    for text in sorted(fixed_texts(root)) + hints(root):
        rows.append((text.encode('utf-8'), text.encode('gbk'), 'both'))
    for line in (root / 'tests/gbk/edges.txt').read_text().splitlines():
        line = line.split('#', 1)[0].split()
        if len(line) == 3:
            utf8, gbk = (bytes.fromhex(x.replace('-', '')) for x in line[:2])
            rows.append((utf8, gbk, line[2]))
    return rows


def main():
    mode, root = sys.argv[1], pathlib.Path(sys.argv[2])
    table = root / 'tests/gbk/gbk_table.inc'
    if mode == 'write':
        lines = ['// Written by tests/gbk/gbk_table.py: {UTF-8, GBK, way}.\n']
        lines += ['{%s, %s, Way::k%s},\n' % (c_string(u), c_string(g),
                                               way.capitalize())
                  for u, g, way in rows(root)]
        table.write_text(''.join(lines))
        return 0
    have = table.read_text()
    missing = [u.decode('utf-8', 'replace') for u, _, _ in rows(root)
               if c_string(u) not in have]
    for text in missing:
        print('not in tests/gbk/gbk_table.inc:', repr(text))
    if missing:
        print('run: tests/gbk/gbk_table.py write .')
    return 1 if missing else 0


if __name__ == '__main__':
    sys.exit(main())
