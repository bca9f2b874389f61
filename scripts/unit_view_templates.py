#!/usr/bin/env python3
"""Gives every troop, hero-skin battle and boss battle template in data/bundles the unit view
template of its kind from data/templates/Battle/Views, where the bundle holds only an empty
placeholder. Templates with content of their own are left as they are."""
import json
import pathlib

root = pathlib.Path(__file__).resolve().parent.parent
common = root / "data/configs/common"
views = root / "data/templates/Battle/Views"
placeholder = {"type": "Platform.NodeTemplate", "root": {}}


def load(name):
    return json.loads((common / name).read_text())


bundles = {k: v["Name"] for k, v in load("bundle.json").items()}
templates = load("resourceBundleTemplate.json")
kinds = []
for row in load("troops.json").values():
    kinds += [(row.get("PlayerTemplate"), "TroopView"), (row.get("EnemyTemplate"), "TroopView")]
for row in load("heroSkin.json").values():
    kinds.append((row.get("BattleTemplate"), "HeroView"))
for row in load("boss.json").values():
    kinds.append((row.get("BattleTemplate"), "BossView"))
for key, view in kinds:
    row = templates.get(key or "")
    if not row or not bundles.get(row.get("Bundle", "")) or not row.get("Path"):
        continue
    target = root / "data/bundles" / bundles[row["Bundle"]] / (row["Path"].lower() + ".json")
    if target.exists() and json.loads(target.read_text()) != placeholder:
        continue
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text((views / (view + ".json")).read_text())
    print(target.relative_to(root))
