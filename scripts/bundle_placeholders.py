#!/usr/bin/env python3
"""Adds a placeholder to data/bundles for every template and sprite row that names none yet,
so the shipped bundles hold everything the tables name. Existing files are left as they are."""
import json
import pathlib

root = pathlib.Path(__file__).resolve().parent.parent
common = root / "data/configs/common"
bundles = {k: v["Name"] for k, v in json.loads((common / "bundle.json").read_text()).items()}
kinds = {
    "resourceBundleTemplate.json": {"type": "Platform.NodeTemplate", "root": {}},
    "resourceBundleSprite.json": {"type": "Platform.Sprite",
                                  "members": {"texture": "icons_texture", "rect": [0, 0, 2, 2]}},
}
for table, placeholder in kinds.items():
    for row in json.loads((common / table).read_text()).values():
        name = bundles.get(row.get("Bundle", ""))
        path = row.get("Path")
        if not name or not path:
            continue
        target = root / "data/bundles" / name / (path.lower() + ".json")
        if not target.exists():
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(json.dumps(placeholder) + "\n")
            print(target.relative_to(root))
