#!/usr/bin/env python3
"""Reads values out of a state dump of the headless game.

  dump_query.py DUMP key games.1.paid        a value by its keys
  dump_query.py DUMP node message_mc.message_txt text
                                             a field of the first display
                                             node whose names end the path
"""
import json
import sys


def find_node(node, names):
    """Depth first: a node named names[-1] whose ancestors hold names[:-1] in order."""
    def walk(current, chain):
        chain = chain + [current.get("name", "")]
        if chain[-1] == names[-1] and ends_with(chain[:-1], names[:-1]):
            return current
        for child in current.get("children", []):
            found = walk(child, chain)
            if found is not None:
                return found
        return None

    def ends_with(chain, wanted):
        position = len(chain)
        for name in reversed(wanted):
            while position > 0 and chain[position - 1] != name:
                position -= 1
            if position == 0:
                return False
            position -= 1
        return True

    return walk(node, [])


def main():
    dump_file, kind, path = sys.argv[1], sys.argv[2], sys.argv[3]
    with open(dump_file) as handle:
        dump = json.load(handle)
    if kind == "key":
        value = dump
        for key in path.split("."):
            value = value[int(key)] if isinstance(value, list) else value[key]
    else:
        node = find_node(dump["stage"], path.split("."))
        if node is None:
            print("<no node %s>" % path)
            return
        value = node.get(sys.argv[4])
    print(json.dumps(value) if not isinstance(value, str) else value)


if __name__ == "__main__":
    main()
