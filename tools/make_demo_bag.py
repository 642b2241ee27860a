#!/usr/bin/env python3
"""Writes a demo save past the tutorial with a full equipment bag, for the hero and equipment screens.

    python3 tools/make_demo_bag.py /tmp/bag
    ./play.sh --save-dir /tmp/bag --show-ui --input assets/Input/HeroScreens.json --seconds 60

Hero 1 is owned with the souls and coin for its next star; hero 2 has the souls to be unlocked,
hero 3 waits for its diamonds (the account has them) and hero 4 is sold in the store. The bag holds
three rifles of one quality (a fuse), pieces of every type, two pieces bound to heroes and enough
others to scroll; iron, coin and diamonds cover a shop offer, upgrades and a refresh. The files are
plain JSON, which the save store reads as it reads its own.
"""
import json
import os
import sys

ENVELOPE = {"saveTick": 1, "commitTick": 0, "dataVersion": 3}
NOW = 1767225600


def write(folder, key, obj):
    path = os.path.join(folder, key)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(dict({"saveObj": obj}, **ENVELOPE), f)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_demo_bag.py SAVE_DIR")
    folder = sys.argv[1]
    write(folder, "data/root", {"coin": 5000, "diamond": 400, "aether": 0, "iron": 300, "acPoint": 30,
                                "acPointTime": NOW, "acPointAdvCount": 0, "acPointAdvTime": 0, "selectChapterId": 1,
                                "level": 3, "exp": 0, "levelRewarded": 0, "createTime": NOW, "funcOpend": [1],
                                "paymentTimes": 0})
    empty = {"tmplId": 0, "maxHp": 0, "attack": 10, "star": 0}
    write(folder, "data/player", {"players": [{"tmplId": 1, "maxHp": 400, "attack": 40, "star": 1}, empty, empty, empty],
                                  "selectHeroIds": [1, 0, 0, 0, 0], "heroSouls": [15, 35, 0, 0], "unknownPlayers": []})
    pieces = [(101, 1, 1), (101, 1, 1), (101, 1, 1), (201, 1, 2), (301, 1, 1), (401, 2, 3), (501, 1, 1),
              (502, 1, 1), (503, 1, 1), (201, 2, 1), (301, 2, 2), (501, 3, 4)]
    for i in range(28):
        pieces.append((101 + 100 * (i % 5), 1 + i % 2, 1 + i % 4))
    for n in range(0, len(pieces), 20):
        chunk = pieces[n:n + 20]
        equips = [{"id": n + i + 1, "tmplId": t, "quality": q, "level": lv} for i, (t, q, lv) in enumerate(chunk)]
        equips += [{"id": 0, "tmplId": 0, "quality": 0, "level": 0}] * (20 - len(equips))
        write(folder, "data/equip%d" % (n // 20), {"equips": equips, "equipAmount": len(chunk)})


if __name__ == "__main__":
    main()
