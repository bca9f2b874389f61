#!/usr/bin/env python3
"""Writes the settings asset that names the battle's shared data documents for the client:
every document under data/battle/Configs by its key, and those of each subfolder by group and
key, as text assets under "Battle/Configs". Run it after adding or removing a document."""
import json
import pathlib

root = pathlib.Path(__file__).resolve().parent.parent
documents = root / "data/battle/Configs"
target = root / "data/templates/SettingsAssetSingletons/Battle/BattleConfigManagerClient.json"
prefix = "Battle/Configs"


def pairs(folder, path):
    return {"KeyValuePairs": [{"_key": f.stem, "_value": f"{path}/{f.stem}"}
                              for f in sorted(folder.glob("*.json"))]}


groups = [{"_key": g.name, "_value": pairs(g, f"{prefix}/{g.name}")}
          for g in sorted(p for p in documents.iterdir() if p.is_dir())]
asset = {"type": "Client.BattleConfigManagerClient",
         "members": {"_data": pairs(documents, prefix), "_groupsData": {"KeyValuePairs": groups}}}
target.parent.mkdir(parents=True, exist_ok=True)
target.write_text(json.dumps(asset, indent=1) + "\n")
print(target.relative_to(root))
