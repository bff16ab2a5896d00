#!/usr/bin/env python3
"""Developer aid: lists the console slot names in slot order, with every argument
description found for each in the design documents, so that ConsoleSlots.def can be
checked line by line. Usage: slot_args.py <docs folder>"""
import re, sys, glob
docs = sys.argv[1]
texts = {f: open(f).read() for f in sorted(glob.glob(docs + '/piece-*.md'))}
t = texts[docs + '/piece-04.md']
i = t.index("The console's virtual operations in slot order")
body = t[i:t.index('\n', i)].split(':', 1)[1]
items = []
for seg in body.split(';'):
    seg = re.sub(r'\(Part [0-9.]+\)|\(the engine base class\)', '', seg).strip()
    names = re.findall(r'`([^`]+)`', seg)
    if names:
        items += names
    elif 'four times' in seg:
        items += ['<empty1>'] * 4
    else:
        items.append('<' + seg.rstrip('.') + '>')
def find(name):
    out = []
    pat_row = re.compile(r'^\|\s*`(?:KConsoleWnd::)?' + re.escape(name) + r'`[^|]*\|([^|]*)\|', re.M)
    pat_call = re.compile(r'`KConsoleWnd::' + re.escape(name) + r'`?\s*(\([^)]*\))')
    for f, tx in texts.items():
        for m in pat_row.finditer(tx):
            out.append(('row', f[-11:-3], m.group(1).strip()[:160]))
        for m in pat_call.finditer(tx):
            out.append(('call', f[-11:-3], m.group(1)[:160]))
    return out
if __name__ == '__main__':
    print(len(items))
    for n, name in enumerate(items):
        hits = find(name) if not name.startswith('<') else []
        seen = []
        for h in hits:
            if h[2] not in seen:
                seen.append(h[2])
        print(f'{n:3d} {name}: ' + ' || '.join(seen[:4]))
