#!/usr/bin/env python3
"""Fails when a source file under the given folder is longer than 600 lines
or a function in it is longer than 80 (from the first line of its signature
to its closing brace). Small files and small functions are what a newcomer
can read in one go; a long one is a sign that it does two things.

    check_sizes.py SRC_DIR

Functions are found by their braces at namespace level, with comments,
strings and character literals taken out first. Class bodies are not
functions; an initializer ("= {") is data, not a function.
"""
import pathlib
import re
import sys

MAX_FILE_LINES = 600
MAX_FUNCTION_LINES = 80
# "path:function" pairs allowed to be longer for now, each with its reason.
EXEMPT: set = set()

TOKENS = re.compile(
    r'//[^\n]*|/\*.*?\*/|R"([^(]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"'
    r"|'(?:\\.|[^'\\\n])*'",
    re.S,
)


def blank_out(text):
    """Comments, strings and characters replaced by spaces, lines kept."""
    return TOKENS.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def function_name(head):
    """The qualified name before the parameter list of a definition."""
    m = re.search(r"([\w:~<>]+(?:operator\s*\S+)?)\s*\(", head)
    return m.group(1) if m else head.strip().splitlines()[0][:60]


def functions(text):
    """(name, first line, last line) of each namespace-level body."""
    code = blank_out(text)
    found = []
    depth = 0  # braces that are neither namespaces nor extern blocks
    stack = []  # for each open brace: counts toward depth?
    body_start = None
    line = 1
    statement_begin = 0  # offset where the current statement began
    for i, ch in enumerate(code):
        if ch == "\n":
            line += 1
            continue
        if ch == "{":
            if depth == 0:
                head = code[statement_begin:i]
                if re.search(r"\bnamespace\b|\bextern\s*$", head):
                    stack.append(False)
                    statement_begin = i + 1
                    continue
                stack.append(True)
                depth = 1
                first = code.count("\n", 0, statement_begin) + 1
                while code.startswith(("\n", " "), statement_begin):
                    statement_begin += 1
                    first = code.count("\n", 0, statement_begin) + 1
                body_start = (first, head)
            else:
                stack.append(True)
                depth += 1
        elif ch == "}":
            counted = stack.pop() if stack else False
            if counted:
                depth -= 1
                if depth == 0:
                    first, head = body_start
                    data = re.search(r"=\s*$", head) or re.search(
                        r"\b(class|struct|enum|union)\b[^()]*$", head)
                    if not data:
                        found.append((function_name(head), first, line))
                    statement_begin = i + 1
            else:
                statement_begin = i + 1
        elif ch == ";" and depth == 0:
            statement_begin = i + 1
    return found


def main():
    root = pathlib.Path(sys.argv[1])
    problems = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".cpp", ".h") or not path.is_file():
            continue
        rel = path.relative_to(root).as_posix()
        text = path.read_text(encoding="utf-8", errors="replace")
        lines = text.count("\n")
        if lines > MAX_FILE_LINES:
            problems.append(f"{rel}: {lines} lines (at most {MAX_FILE_LINES})")
        for name, first, last in functions(text):
            length = last - first + 1
            if length > MAX_FUNCTION_LINES and f"{rel}:{name}" not in EXEMPT:
                problems.append(f"{rel}:{first}: {name} is {length} lines "
                                f"(at most {MAX_FUNCTION_LINES})")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
