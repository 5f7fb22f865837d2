# The export read by python3-vobject; `expected` (rows of [level, six texts, package]) comes before this text.
import sys

import vobject

cards = list(vobject.readComponents(open(sys.argv[1], encoding='utf-8', newline='').read()))
assert len(cards) == len(expected), len(cards)
for card, row in zip(cards, expected):
    assert card.fn.value == row[1], card.fn.value
    assert [e.value for e in card.contents.get('email', [])] == [v for v in row[2:4] if v], card
    notes = [n.value for n in card.contents.get('note', [])]
    assert notes == ([row[6].replace('\r\n', '\n')] if row[6] else []), notes
    assert card.x_ladderwise_level.value == row[0], card
    assert card.x_ladderwise_package.value == row[7], card
