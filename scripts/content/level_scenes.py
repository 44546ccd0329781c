"""Writes the two level scenes, content/scenes/level.json and tutorial.json, which share their
arena, train, interface and controller set-up. Edit this script, not the generated files:

    python3 scripts/content/level_scenes.py
"""
import json
import pathlib

from content_json import dump

OUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "scenes"

def rect(amin, amax, pos=(0,0), size=(0,0), pivot=(0.5,0.5)):
    return {"kind": "RectTransform", "fields": {"anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}}

# The bottom band kept free for the advertisement banner, in reference units of the canvas.
BANNER_HEIGHT = 160

def above_banner():
    return rect((0,0), (1,1), (0, BANNER_HEIGHT/2), (0, -BANNER_HEIGHT))

def text(s, size, color="#FFFFFF", bold=True, align="MiddleCenter"):
    return {"kind": "Text", "fields": {"text": s, "fontSize": size, "bold": bold, "alignment": align, "color": color,
            "raycastTarget": False}}

HX, HZ = 10, 16
LOCOMOTIVE_START_Z = -8
walls = []
for name, c, s in [("West", (-HX-1, 0.5, 0), (1, 2, 2*HZ+4)), ("East", (HX+1, 0.5, 0), (1, 2, 2*HZ+4)),
                   ("North", (0, 0.5, HZ+1), (2*HX+4, 2, 1)), ("South", (0, 0.5, -HZ-1), (2*HX+4, 2, 1))]:
    walls.append({"name": "Wall" + name, "layer": 12, "position": list(c),
                  "components": [{"kind": "BoxCollider", "fields": {"size": list(s)}}]})

def box(name, position, scale, material):
    return {"name": name, "position": list(position), "scale": list(scale), "components": [
        {"kind": "MeshRenderer", "fields": {"mesh": "Box", "material": material, "castShadows": False}}]}

# The arena's changeable surfaces: a see-through tint over the dish, a band along each side and a low
# bumper wall on each side, short of the dish's rounded corners.
CORNER = 3
surfaces = [box("FloorTint", (0, 0.01, 0), (2*HX, 0.02, 2*HZ), "Look0.Floor")]
for side, x, z, sx, sz in [("West", -HX+0.45, 0, 0.5, 2*(HZ-CORNER)), ("East", HX-0.45, 0, 0.5, 2*(HZ-CORNER)),
                           ("North", 0, HZ-0.45, 2*(HX-CORNER), 0.5), ("South", 0, -HZ+0.45, 2*(HX-CORNER), 0.5)]:
    surfaces.append(box("Rim" + side, (x, 0.03, z), (sx, 0.04, sz), "Look0.Rim"))
for side, x, z, sx, sz in [("West", -HX-0.15, 0, 0.5, 2*(HZ-CORNER)), ("East", HX+0.15, 0, 0.5, 2*(HZ-CORNER)),
                           ("North", 0, HZ+0.15, 2*(HX-CORNER), 0.5), ("South", 0, -HZ-0.15, 2*(HX-CORNER), 0.5)]:
    surfaces.append(box("Wall" + side, (x, 0.25, z), (sx, 0.5, sz), "Look0.Wall"))
LOOKS = ["Look0", "Look1", "Look2", "Look3"]
def part_of(name):
    return next(part for part in ("Floor", "Rim", "Wall") if part in name)
looks = {"kind": "ChangeMaterialsOnLevel", "fields": {"sets": [
    {"pairs": [{"renderer": "Arena/Looks/" + o["name"], "material": look + "." + part_of(o["name"])} for o in surfaces]}
    for look in LOOKS]}}

objects = [
  {"name": "SceneContext", "components": [{"kind": "SceneContext", "fields": {
      "installers": ["Installers:BatchInstaller", "Pool:ObjectPoolInstaller"]}}]},
  {"name": "Installers", "components": [
      {"kind": "BatchInstaller", "fields": {"toBeInstalled": ["Arena:ArenaBorders", "Coins:CoinHolder"]}},
      {"kind": "InjectionUtility"}]},
  {"name": "Pool", "components": [
      # Prepared once, by the installer.
      {"kind": "ObjectPoolController", "fields": {"initOnAwake": False, "dataList": [
          "Bullet", "WagonMergeEffect", "Coin", "Coin_Big", "Coin_Giant", "MedKit", "FreezeBoost", "ShieldBoost",
          "SpeedBoost", "Chest"]}},
      {"kind": "ObjectPoolInstaller", "fields": {"needInstantiate": False, "controller": "Pool"}}]},
  {"name": "Physics", "components": [{"kind": "LayerCollisionRules", "fields": {"rules": [{"layer": 2, "collidesWith": [12]},
      # The locomotives' item magnets feel pickups only.
      {"layer": 14, "collidesWith": [11]}]}}]},
  {"name": "Save", "components": [{"kind": "SaveManager"}]},
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 15, -17], "rotation": [58, 0, 0],
   "components": [{"kind": "Camera", "fields": {"fieldOfView": 50, "backgroundColor": "#1E2740"}},
                  {"kind": "CameraRig"},
                  {"kind": "CameraImpulse", "fields": {"amplitude": 0.25, "frequency": 18, "duration": 0.18}}]},
  {"name": "FollowCamera", "components": [{"kind": "FollowCamera", "fields": {
      "followOffset": [0, 17, -10], "damping": [0.4, 0.4, 0.4], "lookAtDamping": 0.3}}]},
  {"name": "CameraShake", "components": [{"kind": "CameraShakeManager", "fields": {"_impulseSource": "Main Camera"}}]},
  {"name": "Light", "rotation": [55, 35, 0], "components": [{"kind": "Light", "fields": {"intensity": 1.1}}]},
  {"name": "Arena", "components": [
      {"kind": "FloorRenderer", "fields": {"size": [2*HX+3, 2*HZ+3], "cornerRadius": 3, "color": "#2F6F6A",
                                          "gridColor": "#3A8079", "rimColor": "#23514D"}},
      {"kind": "ArenaBorders", "fields": {"upperLeft": "Arena/UpperLeft", "lowerRight": "Arena/LowerRight"}}, looks],
   "children": [{"name": "UpperLeft", "position": [-HX, 0, HZ]}, {"name": "LowerRight", "position": [HX, 0, -HZ]},
                {"name": "Looks", "children": surfaces},
                # For whoever lays out the arena: where the locomotive starts and the corners; hidden in play.
                {"name": "EditorMarkers", "components": [{"kind": "ShowInEditorOnly"}], "children": [
                    box("LocomotiveStart", (0, 0.03, LOCOMOTIVE_START_Z), (1.2, 0.02, 1.2), "Flash"),
                    box("UpperLeftCorner", (-HX, 0.5, HZ), (0.3, 1, 0.3), "Flash"),
                    box("LowerRightCorner", (HX, 0.5, -HZ), (0.3, 1, 0.3), "Flash")]}] + walls},
  {"name": "Coins", "components": [{"kind": "CoinHolder"}]},
  {"name": "Wagons", "components": [
      {"kind": "WagonManager", "fields": {"_wagonDatabase": "Wagons"}},
      {"kind": "WagonCreator", "fields": {"_wagonDatabase": "Wagons"}},
      {"kind": "BodyCreateManager", "fields": {"_wagonManager": "Wagons", "_creator": "Wagons",
          "_locomotives": ["Locomotive_Ram", "Locomotive_Flash", "Locomotive_Gatling"],
          "_locomotiveStartPosition": [0, 0, LOCOMOTIVE_START_Z]}}]},
  {"name": "Train", "components": [{"kind": "TrainController", "fields": {
      "_wagonManager": "Wagons", "joystick": "Canvas/AboveBanner/MainUI/Joystick", "_locomotiveReviveType": "Locomotive_Heal_Current_Wagons"}},
      {"kind": "WagonMergingVFX", "fields": {"_vfxData": "WagonMergeEffect"}}]},
  {"name": "Drops", "components": [{"kind": "BoostSpawner"}]},
  {"name": "Ads", "components": [{"kind": "AdManager", "fields": {"_adScreen": "Canvas/AboveBanner/AdScreen"}}]},
  {"name": "Canvas", "transform": {"kind": "RectTransform"},
   "components": [{"kind": "Canvas", "fields": {"referenceResolution": [1080, 1920], "screenMatchMode": "Expand"}}],
   "children": [
     {"name": "HealthPanel", "transform": rect((0,0), (1,1))},
     {"name": "AboveBanner", "transform": above_banner(), "children": [
       {"name": "MainUI", "transform": rect((0,0), (1,1)), "children": [
          {"name": "Joystick", "transform": rect((0,0), (1,1)),
           "components": [{"kind": "Image", "fields": {"color": "#00000000", "raycastTarget": True}},
                          {"kind": "TrainJoystick", "fields": {"background": "Canvas/AboveBanner/MainUI/Joystick/Ring",
                              "handle": "Canvas/AboveBanner/MainUI/Joystick/Ring/Knob", "deadZone": 0.1}}],
           "children": [
              {"name": "Ring", "transform": rect((0,0), (0,0), (540, 360), (280, 280)),
               "components": [{"kind": "Image", "fields": {"color": "#FFFFFF40", "cornerRadius": 140, "raycastTarget": False}}],
               "children": [{"name": "Knob", "transform": rect((0.5,0.5), (0.5,0.5), (0,0), (120,120)),
                             "components": [{"kind": "Image", "fields": {"color": "#FFFFFFCC", "cornerRadius": 60, "raycastTarget": False}}]}]}]},
          {"template": "CoinPanel", "name": "Coins"},
          {"name": "EnemyCount", "transform": rect((0,1), (0,1), (40, -330), (620, 100), (0, 1)),
           "components": [text("", 34, "#FFFFFFB0", False, "UpperLeft")]},
          {"name": "Pause", "transform": rect((0,1), (0,1), (100, -100), (120, 120)),
           "components": [{"kind": "Image", "fields": {"color": "#FFFFFF33", "cornerRadius": 60}}, {"kind": "Button"},
                          {"kind": "PauseButton", "fields": {"_button": "Canvas/AboveBanner/MainUI/Pause", "_pausePopup": "Canvas/AboveBanner/PausePopup"}}],
           "children": [{"name": "Glyph", "transform": rect((0,0), (1,1)), "components": [text("II", 56)]}]},
          {"name": "Hint", "transform": rect((0.5,0), (0.5,0), (0, 620), (900, 200)),
           "components": [text("DRAG ANYWHERE TO STEER", 60), {"kind": "HintText", "fields": {"joystick": "Canvas/AboveBanner/MainUI/Joystick"}}]}]},
       {"template": "WavesPanel", "name": "WavesPanel"},
       {"name": "Texts", "transform": rect((0,0), (1,1)),
        "components": [{"kind": "TextPoolManager", "fields": {"_textPrefab": "FloatingText", "_count": 8}}]},
       {"template": "LevelUpPopup", "name": "LevelUpPopup"},
       {"template": "UnlockPopup", "name": "UnlockPopup"},
       {"template": "RevivePopup", "name": "RevivePopup"},
       {"template": "WinPopup", "name": "WinPopup"},
       {"template": "LosePopup", "name": "LosePopup"},
       {"template": "PausePopup", "name": "PausePopup"},
       {"template": "AdScreen", "name": "AdScreen"}]}]},
  {"name": "Level", "components": [{"kind": "SceneController", "fields": {
      "_trainController": "Train", "_bodyCreateManager": "Wagons", "_textPoolManager": "Canvas/AboveBanner/Texts",
      "_coinHolder": "Coins", "_damageZoneManager": "Arena", "_cameraShakeManager": "CameraShake",
      "_wagonManager": "Wagons", "_adManager": "Ads", "_mainUIPanel": "Canvas/AboveBanner/MainUI",
      "_wavesPanel": "Canvas/AboveBanner/WavesPanel", "_levelUpPopup": "Canvas/AboveBanner/LevelUpPopup", "_winPopup": "Canvas/AboveBanner/WinPopup",
      "_revivePopup": "Canvas/AboveBanner/RevivePopup", "_losePopup": "Canvas/AboveBanner/LosePopup", "_unlockPopup": "Canvas/AboveBanner/UnlockPopup",
      "_virtualCamera": "FollowCamera", "_cameraBrain": "Main Camera", "_levelDatabase": "Levels",
      "_healthPanelRect": "Canvas/HealthPanel", "_enemyCountText": "Canvas/AboveBanner/MainUI/EnemyCount"}}]},
]

def write(name, scene):
    (OUT / name).write_text(dump(scene) + "\n")

def find(name, items=objects):
    return next(o for o in items if o.get("name") == name)

# Where the unlock popup films a newly unlocked locomotive, far from the arena.
stage = {"name": "UnlockStage", "position": [-1000, -1000, -1000], "children": [
    {"name": kind, "position": [2.6, 2.2, 3.4], "rotation": [22.2, -142.6, 0],
     "components": [{"kind": "CameraUnlockPoint", "fields": {"type": kind}}]} for kind in ("Ram", "Flash", "Gatling")]}
objects.insert(len(objects) - 1, stage)
write("level.json", {"index": 1, "name": "level", "objects": objects})
objects.remove(stage)

# The tutorial: the same arena with a forced first train, a hidden interface and its introduction.
controller = find("Level")["components"][0]
controller["kind"] = "TutorialSceneController"
controller["fields"]["_levelDatabase"] = "TutorialLevels"
controller["fields"]["_trainOverrider"] = "Overrides"
objects.insert(len(objects) - 1, {"name": "Overrides", "components": [{"kind": "TrainOverrider", "fields": {
    "WagonsOverride": ["Turret"]}}]})
canvas = find("AboveBanner", find("Canvas")["children"])["children"]
find("MainUI", canvas)["active"] = False
for popup in ("WinPopup", "LosePopup"):
    find(popup, canvas)["overrides"] = [{"path": ":" + popup, "fields": {"_isTutorial": True}}]
# The tutorial's shop comes after its first wave, whose few coins must be enough for an offer.
find("LevelUpPopup", canvas)["overrides"] = [{"path": ":LevelUpPopup", "fields": {"shopData": "TutorialWagonShop"}}]
pages = [
    "Welcome aboard! Your locomotive never stops: drag anywhere on the screen to steer it.",
    "The wagons behind it fire at the germs on their own. Keep the train away from crowds and walls.",
    "Germs drop coins. Between waves, pick a new wagon; two equal wagons merge into a stronger one.",
]
canvas.append({"name": "Intro", "transform": rect((0,0), (1,1)),
    "components": [{"kind": "Image", "fields": {"color": "#000000A0"}},
                   {"kind": "TutorialIntro", "fields": {"_controller": "Level", "_pageText": "Canvas/AboveBanner/Intro/Panel/Page",
                       "_nextButton": "Canvas/AboveBanner/Intro/Panel/Next", "_nextLabel": "Canvas/AboveBanner/Intro/Panel/Next/Label",
                       "_pages": pages, "_lastPageLabel": "LET'S GO!", "_pageIndicator": "Canvas/AboveBanner/Intro/Panel/Dots"}}],
    "children": [{"name": "Panel", "transform": rect((0.5,0.5), (0.5,0.5), (0, 0), (920, 820)),
        "components": [{"kind": "Image", "fields": {"color": "#2E3A59", "cornerRadius": 64, "raycastTarget": False}}],
        "children": [
            {"name": "Title", "transform": rect((0.5,1), (0.5,1), (0, -90), (840, 110)), "components": [text("HOW TO PLAY", 76, "#FFD54A")]},
            {"name": "Page", "transform": rect((0.5,0.5), (0.5,0.5), (0, 40), (800, 400)),
             "components": [{"kind": "Text", "fields": {"text": "", "fontSize": 54, "bold": False, "alignment": "MiddleCenter",
                                                        "color": "#FFFFFF", "raycastTarget": False, "wordWrap": True}}]},
            {"name": "Dots", "transform": rect((0.5,0.5), (0.5,0.5), (0, -185), (400, 70)), "components": [text("", 72)]},
            {"name": "Next", "transform": rect((0.5,0), (0.5,0), (0, 130), (520, 150)),
             "components": [{"kind": "Image", "fields": {"color": "#5BD16B", "cornerRadius": 75}}, {"kind": "Button"}],
             "children": [{"name": "Label", "transform": rect((0,0), (1,1)), "components": [text("NEXT", 64)]}]}]}]})
write("tutorial.json", {"index": 2, "name": "tutorial", "objects": objects})
