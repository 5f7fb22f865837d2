# The export read by Python's csv module; `expected` (rows of [level, six texts, package]) and `excel` come
# before this text.
import csv
import sys

data = open(sys.argv[1], 'rb').read()
assert data.startswith(b'\xef\xbb\xbf') == excel, 'a byte-order mark exactly for the spreadsheet dialect'
with open(sys.argv[1], newline='', encoding='utf-8-sig' if excel else 'utf-8') as f:
    rows = list(csv.reader(f, delimiter=';' if excel else ','))
assert rows[0] == ['Level', 'Name', 'Email1', 'Email2', 'ICQ', 'WMID', 'Other', 'Package'], rows[0]
if excel:
    # A text a spreadsheet would run as a formula carries one apostrophe before it.
    expected = [[("'" + v) if v[:1] in ('=', '+', '-', '@') else v for v in row] for row in expected]
assert rows[1:] == expected, rows[1:]
