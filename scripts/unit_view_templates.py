#!/usr/bin/env python3
"""Gives every troop, hero-skin battle and boss battle template in data/bundles the unit view
template of its kind from data/templates/Battle/Views, where the bundle holds only an empty
placeholder or an earlier copy of a view template (the same template without its elements).
Templates with content of their own are left as they are. A bundle store reads only its own
folder, so the effects and sounds the view elements name are copied into each unit bundle."""
import json
import pathlib

root = pathlib.Path(__file__).resolve().parent.parent
common = root / "data/configs/common"
templates_dir = root / "data/templates"
views = templates_dir / "Battle/Views"
placeholder = {"type": "Platform.NodeTemplate", "root": {}}
# Resources the view templates refer to, by resource path.
shared = [
    "Battle/Effects/VfxAttackSwing",
    "Battle/Effects/VfxAttackTarget",
    "Battle/Effects/VfxHitSpark",
    "Battle/Effects/VfxDeathPuff",
    "Audio/Groups/AttackWindUp",
    "Audio/Groups/AttackSwing",
    "Audio/Groups/UnitAppear",
    "Audio/Sfx/SkillCast",
    "Audio/Sfx/ArrowHit2",
    "Audio/Sfx/Click2",
]


def load(name):
    return json.loads((common / name).read_text())


def without_elements(template):
    """The template as it was before it carried view elements."""
    t = json.loads(json.dumps(template))
    node = t.get("root", {})
    components = node.get("components", [])
    if not components or components[0].get("type") not in ("Client.UnitView", "Client.UnitViewBoss"):
        return t
    components[0]["members"]["_effects"] = []
    if len(components) > 2:
        components[2].get("members", {}).get("_pivots", {}).pop("defaultAttack", None)
    node["children"] = [c for c in node.get("children", []) if c.get("name") not in ("Elements", "Glows")]
    for child in node["children"]:
        if child.get("name") == "Body":
            child["children"] = [c for c in child.get("children", []) if c.get("name") not in ("Aura", "Trail")]
    return t


view_texts = {name: (views / (name + ".json")).read_text() for name in ("TroopView", "HeroView", "BossView")}
earlier = [without_elements(json.loads(text)) for text in view_texts.values()]

bundles = {k: v["Name"] for k, v in load("bundle.json").items()}
templates = load("resourceBundleTemplate.json")
kinds = []
for row in load("troops.json").values():
    kinds += [(row.get("PlayerTemplate"), "TroopView"), (row.get("EnemyTemplate"), "TroopView")]
for row in load("heroSkin.json").values():
    kinds.append((row.get("BattleTemplate"), "HeroView"))
for row in load("boss.json").values():
    kinds.append((row.get("BattleTemplate"), "BossView"))
unit_bundles = set()
for key, view in kinds:
    row = templates.get(key or "")
    if not row or not bundles.get(row.get("Bundle", "")) or not row.get("Path"):
        continue
    folder = root / "data/bundles" / bundles[row["Bundle"]]
    unit_bundles.add(folder)
    target = folder / (row["Path"].lower() + ".json")
    if target.exists():
        current = json.loads(target.read_text())
        if current != placeholder and without_elements(current) not in earlier:
            continue
        if target.read_text() == view_texts[view]:
            continue
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(view_texts[view])
    print(target.relative_to(root))
for folder in sorted(unit_bundles):
    for path in shared:
        source = templates_dir / (path + ".json")
        target = folder / (path + ".json")
        if target.exists() and target.read_text() == source.read_text():
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(source.read_text())
        print(target.relative_to(root))
