#!/usr/bin/env python3
"""Writes assets/Scenes/SoloScene.scene, the hero trial's battle scene, from the chapter battle scene.

The trial keeps the battle scene's squad, camera, enemies and rooms, and swaps its stage: no stage
top bar (no pause, so no way into the run's result views), no stage control with its win and lose
views; instead the trial's own stage check with an end panel, a quit button always on screen, and
the trial component that scales the monsters' health to the hero. Run from the repository root.
"""
import json

SRC = "assets/Scenes/ChapterBattle.scene"
OUT = "assets/Scenes/SoloScene.scene"


def rect(size, pos, anchor=(0.5, 0.5)):
    return {"type": "Engine.RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}


def quit_button(name, pos, key):
    return {"name": name, "transform": rect((260, 90), pos),
            "components": [{"type": "Engine.Image"},
                           {"type": "Engine.Button", "onClick": [{"target": {"ref": "Solo", "component": "Game.RoomSoloScene"},
                                                                  "method": "DoQuit"}]}],
            "children": [{"name": "Label", "transform": rect((260, 90), (0, 0)),
                          "components": [{"type": "Engine.Text", "text": key, "fontSize": 30}]}]}


def main():
    with open(SRC) as f:
        scene = json.load(f)
    scene["name"] = "SoloScene"
    objects = scene["objects"]
    canvas = next(o for o in objects if o["name"] == "Canvas")
    canvas["components"] = [c for c in canvas["components"] if c["type"] != "Game.StageCtrl"]
    canvas["children"] = [c for c in canvas["children"] if c["name"] != "StageTop"]
    canvas["children"].append({"name": "SoloTop", "transform": rect((1080, 120), (0, -80), (0.5, 1)),
                               "children": [quit_button("BtnQuit", (380, 0), "SoloTrialQuit")]})
    canvas["children"].append({"name": "SoloEnd", "active": False, "transform": rect((700, 400), (0, 0)),
                               "components": [{"type": "Engine.Image"}],
                               "children": [{"name": "TxtResult", "transform": rect((600, 80), (0, 80)),
                                             "components": [{"type": "Engine.Text", "text": "", "fontSize": 36}]},
                                            quit_button("BtnBack", (0, -100), "SoloTrialBack")]})
    # The stage comes before the room scene (its path and the trial flag are read there), the trial
    # after it (the room scene's own enhancement values come first and are replaced).
    stage = {"name": "SoloStage", "components": [
        {"type": "Game.RoomSoloStage", "configPath": "Stages/Solo/Stage1", "endPanel": {"ref": "Canvas/SoloEnd"},
         "txtResult": {"ref": "Canvas/SoloEnd/TxtResult"}}]}
    solo = {"name": "Solo", "components": [
        {"type": "Game.RoomSoloScene",
         "monsterHpEnhance": [{"conditionValue": 30, "enhanceValue": 50}, {"conditionValue": 60, "enhanceValue": 120}],
         "conditionValueHpEnhance": 0.5}]}
    at = next(i for i, o in enumerate(objects) if o["name"] == "RoomScene")
    objects.insert(at + 1, solo)
    objects.insert(at, stage)
    with open(OUT, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
