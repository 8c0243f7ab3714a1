#!/usr/bin/env python3
"""The user's guide and the documentation around it hold together: each
language has the same pages, every link and picture in the guide, the README
and docs/ leads somewhere, every page is reachable from its contents, and
every section that a window's F1 opens (help/sections.cpp) is a page in both
languages. Usage: guide_test.py SOURCE_DIR"""
import re
import sys
from pathlib import Path

root = Path(sys.argv[1])
guide = root / "docs" / "guide"
languages = ("pl", "en")
problems = []

LINK = re.compile(r"(!?)\[([^\]]*)\]\(([^)\s]+)(?:\s+\"[^\"]*\")?\)")


def links(page):
    """(is a picture, target) for each Markdown link of the page, code left out."""
    text = re.sub(r"```.*?```", "", page.read_text(encoding="utf-8"), flags=re.S)
    text = re.sub(r"`[^`\n]*`", "", text)
    for picture, _, target in LINK.findall(text):
        yield bool(picture), target


def check_links(page):
    for picture, target in links(page):
        if re.match(r"[a-z]+:", target):  # an outside address
            continue
        path = (page.parent / target.split("#")[0]).resolve()
        if not path.exists():
            kind = "picture" if picture else "link"
            problems.append(f"{page.relative_to(root)}: the {kind} {target} leads nowhere")


# The same pages in both languages.
pages = {lang: sorted(p.name for p in (guide / lang).glob("*.md")) for lang in languages}
for lang, other in (("pl", "en"), ("en", "pl")):
    for name in set(pages[lang]) - set(pages[other]):
        problems.append(f"docs/guide/{lang}/{name} has no page in docs/guide/{other}")
pictures = {lang: sorted(p.name for p in (guide / lang / "images").glob("*.png")) for lang in languages}
if pictures["pl"] != pictures["en"]:
    problems.append(f"the two languages' pictures differ: {pictures['pl']} and {pictures['en']}")

# Links and pictures everywhere a reader follows them.
for page in [root / "README.md", *sorted((root / "docs").rglob("*.md"))]:
    check_links(page)

# Every page reachable from the contents, within its language.
for lang in languages:
    seen, todo = set(), ["index.md"]
    while todo:
        name = todo.pop()
        if name in seen or not (guide / lang / name).exists():
            continue
        seen.add(name)
        todo += [t for picture, t in links(guide / lang / name) if not picture and t.endswith(".md") and "/" not in t]
    for name in set(pages[lang]) - seen:
        problems.append(f"docs/guide/{lang}/{name} cannot be reached from its contents")

# The sections that the windows' F1 opens.
table = (root / "help" / "sections.cpp").read_text(encoding="utf-8")
sections = set(re.findall(r'WindowSection\{"[^"]+", "([^"]+)"\}', table)) | {"index"}
if len(sections) < 10:
    problems.append(f"help/sections.cpp: only {len(sections)} sections read")
for section in sorted(sections):
    for lang in languages:
        if not (guide / lang / f"{section}.md").exists():
            problems.append(f"help/sections.cpp: the section {section} has no page docs/guide/{lang}/{section}.md")

for problem in problems:
    print(problem)
print(f"guide: {len(problems)} problems")
sys.exit(1 if problems else 0)
