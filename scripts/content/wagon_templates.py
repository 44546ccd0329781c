"""Writes the templates of the wagon kinds beyond the two guns (three levels each, under
content/templates/wagons/) and their bombs, rockets and med-kit (content/templates/modules/).
Edit this script, not the generated files:

    python3 scripts/content/wagon_templates.py
"""
import json
import pathlib

from content_json import dump

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "templates"
WAGONS = ROOT / "wagons"
MODULES = ROOT / "modules"

HEALTH = [100, 135, 170]


def mesh(name, shape, material, pos=(0, 0, 0), scale=(1, 1, 1), rot=None, shadows=True, **extra):
    node = {"name": name, "position": list(pos), "scale": list(scale),
            "components": [{"kind": "MeshRenderer", "fields": {"mesh": shape, "material": material,
                                                                **({} if shadows else {"castShadows": False})}}]}
    if rot:
        node["rotation"] = list(rot)
    node.update(extra)
    return node


def particles(name, pos=(0, 0, 0), rot=None, **fields):
    node = {"name": name, "position": list(pos), "components": [{"kind": "ParticleSystem", "fields": fields}]}
    if rot:
        node["rotation"] = list(rot)
    return node


def burst(color, count, speed=(2, 5), size=(0.15, 0.3), life=(0.3, 0.6), shape="Sphere", radius=0.2,
          destroy=True, play=False, end="#FFFFFF00", gravity=0.0):
    fields = {"duration": 0.3, "looping": False, "playOnAwake": play,
              "startLifetime": {"min": life[0], "max": life[1]}, "startSpeed": {"min": speed[0], "max": speed[1]},
              "startSize": {"min": size[0], "max": size[1]}, "startColor": color, "endColor": end,
              "endSize": 0.3, "rateOverTime": 0, "bursts": [{"time": 0, "count": count}], "shape": shape,
              "radius": radius, "additive": True, "gravityModifier": gravity}
    if destroy:
        fields["stopAction"] = "Destroy"
    return fields


def wagon(kind, level, module_kind, module_path, module_fields, children, health=None, extra_components=()):
    """A wagon on the shared body: its module, shield look, level marks and the kind's parts."""
    marks = [mesh(f"LevelMark{i + 1}", "Box", kind, ((i - 1) * 0.2, 0.78, 0.43), (0.12, 0.06, 0.02))
             for i in range(level)]
    hp = (health or HEALTH)[level - 1]
    components = list(extra_components)
    if module_path == "":
        components.insert(0, {"kind": module_kind, "fields": module_fields})
    components.append({"kind": "ShieldEffect",
                       "fields": {"effect": "ShieldRing", "renderer": "Body/Body:MeshRenderer", "shieldData": "Shield"}})
    return {
        "template": "Wagon_Body",
        "name": f"{kind}_{level}",
        "overrides": [{"path": ":Wagon", "fields": {"_wagonModule": f"{module_path}:{module_kind}",
                                                    "_maxHealth": hp, "_health": hp}}],
        "components": components,
        "children": children + marks + [
            mesh("ShieldRing", "Cylinder", "Shield", (0, 0.04, 0), (1.7, 0.015, 1.5), shadows=False)],
    }


def kinematic_trigger(collider):
    return [{"kind": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}, collider]


# Pusher: an arm on a pivot that shoots out and back; the fist at its end twists as it lands.
def pusher(level):
    extra = [2.2, 2.6, 3.0][level - 1]
    fist = 0.3 + 0.04 * level
    punch = {"name": "Punch", "next": "Idle", "tracks": [
        {"path": "", "rotation": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.15, "value": [0, 0, -80]},
                                  {"time": 0.45, "value": [0, 0, -80]}, {"time": 0.6, "value": [0, 0, 0]}]}]}
    idle = {"name": "Idle", "loop": True, "tracks": [{"path": "", "rotation": [{"time": 0, "value": [0, 0, 0]}]}]}
    knuckles = [mesh(f"Knuckle{i}", "Sphere", "WagonTrim", ((i - (level - 1) / 2) * 0.09, 0.06, fist * 0.45),
                     (0.08, 0.08, 0.08)) for i in range(level + 1)]
    fist_node = {
        "name": "Fist", "position": [0, 0, 0.62],
        "components": [
            {"kind": "Glover", "fields": {"_hitCooldown": 0.3}},
            {"kind": "Animator", "fields": {"states": [idle, punch], "defaultState": "Idle"}},
            {"kind": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
            {"kind": "SphereCollider", "enabled": False, "fields": {"isTrigger": True, "radius": 0.22}},
        ],
        "children": [mesh("Glove", "Sphere", "Pusher", (0, 0, 0), (fist, fist * 0.85, fist)),
                     mesh("Thumb", "Capsule", "Pusher", (fist * 0.45, 0, 0.02), (0.1, 0.09, 0.1), rot=(0, 0, 90)),
                     mesh("Cuff", "Cylinder", "WagonTrim", (0, 0, -fist * 0.45), (fist * 0.8, 0.05, fist * 0.8),
                          rot=(90, 0, 0))] + knuckles,
    }
    arm = {"name": "Arm", "position": [0, 1.0, 0.05], "children": [
        mesh("Rod", "Cylinder", "WagonTrim", (0, 0, 0.3), (0.1, 0.3, 0.1), rot=(90, 0, 0)),
        mesh("Spring", "Cylinder", "Pusher", (0, 0, 0.22), (0.16, 0.08, 0.16), rot=(90, 0, 0)),
        fist_node]}
    base = mesh("Pivot", "Cylinder", "Pusher", (0, 0.9, 0.05), (0.32 + 0.04 * level, 0.08, 0.32 + 0.04 * level))
    fields = {"_reloadTime": [1.6, 1.3, 1.05][level - 1], "_damage": [16, 26, 38][level - 1],
              "_aimDistance": [4.5, 5, 5.5][level - 1], "_shootingDistance": [2.9, 3.3, 3.7][level - 1],
              "_shootsDelay": [[], [], [0.05, 0.7]][level - 1], "_attackSpeed": [1, 1.15, 1.3][level - 1],
              "_extraPunchDistance": extra, "_pushForceOnCollision": 6, "_hitCooldown": 0.3,
              "_canDealDamage": True, "_headTransform": "Arm:Transform", "_glover": "Arm/Fist:Glover",
              "_collider": "Arm/Fist:SphereCollider", "_animator": "Arm/Fist:Animator", "_trunks": []}
    return wagon("Pusher", level, "Pusher", "", fields, [base, arm])


# Mace: a head on a chain swung round the deck; bigger, spikier and faster with each level.
def mace(level):
    reach = [1.3, 1.5, 1.7][level - 1]
    size = [0.5, 0.6, 0.72][level - 1]
    spikes = [4, 6, 8][level - 1]
    spike_nodes = []
    for i in range(spikes):
        yaw = 360 * i / spikes
        spike_nodes.append({"name": f"Spike{i}", "rotation": [0, yaw, 0], "children": [
            mesh("Tip", "Cone", "WagonTrim", (0, 0, size * 0.5), (0.14, 0.22, 0.14), rot=(90, 0, 0))]})
    spike_nodes.append(mesh("Crown", "Cone", "WagonTrim", (0, size * 0.5, 0), (0.14, 0.22, 0.14)))
    links = [mesh(f"Link{i}", "Box", "WagonTrim", (0, 0, 0.25 + i * (reach - 0.5) / 3), (0.06, 0.06, 0.16))
             for i in range(4)]
    head = {"name": "Head", "position": [0, 0.05, reach],
            "components": kinematic_trigger({"kind": "SphereCollider",
                                             "fields": {"isTrigger": True, "radius": size * 0.75}}) + [
                {"kind": "Mace", "fields": {"_degPerSecond": [240, 300, 360][level - 1],
                                            "_damage": [8, 13, 19][level - 1], "_pushForce": [4, 5, 6][level - 1],
                                            "_hitCooldown": 0.3, "_canDealDamage": True,
                                            "_rotator": "Rotator:Transform", "_head": "Rotator/Head:Transform"}}],
            "children": [mesh("Ball", "Sphere", "Mace", (0, 0, 0), (size, size, size))] + spike_nodes}
    rotator = {"name": "Rotator", "position": [0, 1.0, 0], "children": [
        mesh("Hub", "Cylinder", "Mace", (0, 0, 0), (0.3, 0.12, 0.3)),
        mesh("Cap", "Sphere", "WagonTrim", (0, 0.1, 0), (0.16, 0.16, 0.16))] + links + [head]}
    return wagon("Mace", level, "Mace", "Rotator/Head", {}, [rotator])


# Bomber: mortar tubes on the deck, one per bomb of a throw.
def bomber(level):
    tubes = []
    for i in range(level):
        x = (i - (level - 1) / 2) * 0.3
        tubes.append({"name": f"Tube{i}", "position": [x, 1.0, -0.05], "rotation": [-15, 0, 0], "children": [
            mesh("Barrel", "Cylinder", "Bomber", (0, 0, 0), (0.22, 0.18, 0.22)),
            mesh("Rim", "Cylinder", "Accent", (0, 0.18, 0), (0.26, 0.03, 0.26))]})
    hatch = {"name": "Hatch", "position": [0, 1.25, 0], "children": [{"name": "Spawn", "position": [0, 0.1, 0]}]}
    crate = mesh("Crate", "Box", "Bomber", (0, 0.9, 0.3), (0.5, 0.18, 0.2))
    fields = {"_reloadTime": [3.2, 2.7, 2.2][level - 1], "_spawnCount": level, "_damage": [28, 36, 46][level - 1],
              "_pushForce": 4, "_detonateRadius": [0.8, 0.9, 1.0][level - 1],
              "_explosionRadius": [2.0, 2.4, 2.8][level - 1], "_fallRadius": [4.5, 5, 5.5][level - 1],
              "animDuration": 0.9, "animY": 2.5, "_reloadTime2": 0.5, "_bombPrefab": "@Bomb:DamageBomb",
              "_bombSpawnPoint": "Hatch/Spawn:Transform", "_poofEffect": "BombPoof", "_canDealDamage": True}
    return wagon("Bomber", level, "Bomber", "", fields, tubes + [hatch, crate])


# Freezer: a dome that turns to its target, a nozzle, and one tank of coolant per level.
def freezer(level):
    tanks = [mesh(f"Tank{i}", "Capsule", "Freezer", ((i - (level - 1) / 2) * 0.28, 0.95, -0.28), (0.2, 0.16, 0.2))
             for i in range(level)]
    dome = 0.42 + 0.06 * level
    head = {"name": "Head", "position": [0, 0.98, 0.05], "children": [
        mesh("Dome", "Sphere", "Freezer", (0, 0, 0), (dome, dome * 0.75, dome)),
        mesh("Frost", "Sphere", "Frozen", (0, dome * 0.25, 0), (dome * 0.6, dome * 0.35, dome * 0.6)),
        {"name": "Nozzle", "position": [0, 0.05, dome * 0.45], "rotation": [-20, 0, 0], "children": [
            mesh("Pipe", "Cylinder", "WagonTrim", (0, 0, 0.12), (0.14, 0.12, 0.14), rot=(90, 0, 0)),
            mesh("Mouth", "Cylinder", "Frozen", (0, 0, 0.25), (0.2, 0.03, 0.2), rot=(90, 0, 0)),
            {"name": "Spawn", "position": [0, 0, 0.3]}]}]}
    fields = {"_reloadTime": [2.6, 2.2, 1.8][level - 1], "_damage": [6, 10, 15][level - 1],
              "_aimDistance": [9, 10, 11][level - 1], "_shootingDistance": [8, 9, 10][level - 1], "_shootsDelay": [],
              "_trunks": [], "_detonateRadius": [1.2, 1.4, 1.6][level - 1],
              "_explosionRadius": [2.5, 3.0, 3.5][level - 1], "_freezeDuration": [2, 2.5, 3][level - 1],
              "_frozenOutlineColor": "#A6EEFF", "throwingDuration": 0.8,
              "throwingCurveXZ": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 0.7},
                                           {"time": 1, "value": 1}]},
              "throwingCurveY": {"keys": [{"time": 0, "value": 0}, {"time": 0.6, "value": 0.15},
                                          {"time": 1, "value": 1}]},
              "_bombPrefab": "@FreezeBomb:FreezeBomb", "_turretHead": "Head:Transform",
              "_bombSpawnPoint": "Head/Nozzle/Spawn:Transform", "_canDealDamage": True}
    return wagon("Freezer", level, "Freezer", "", fields, [head] + tanks)


# Healer: a hatch whose lid flips open to launch med-kits; a cross on the roof, more crosses per level.
def healer(level):
    lid_open = {"name": "Rise", "tracks": [{"path": "Lid", "rotation": [{"time": 0, "value": [0, 0, 0]},
                                                                         {"time": 0.25, "value": [-110, 0, 0]}]}]}
    lid_close = {"name": "Down", "tracks": [{"path": "Lid", "rotation": [{"time": 0, "value": [-110, 0, 0]},
                                                                          {"time": 0.5, "value": [0, 0, 0]}]}]}
    idle = {"name": "Idle", "loop": True, "tracks": [{"path": "Lid", "rotation": [{"time": 0, "value": [0, 0, 0]}]}]}
    crosses = []
    for i in range(level):
        x = (i - (level - 1) / 2) * 0.3
        crosses += [mesh(f"CrossA{i}", "Box", "Health", (x, 0.82, -0.3), (0.2, 0.04, 0.07)),
                    mesh(f"CrossB{i}", "Box", "Health", (x, 0.82, -0.3), (0.07, 0.04, 0.2))]
    hatch = {"name": "Hatch", "position": [0, 0.86, 0.12],
             "components": [{"kind": "Animator", "fields": {"states": [idle, lid_open, lid_close],
                                                             "defaultState": "Idle"}}],
             "children": [
                 mesh("Frame", "Box", "Healer", (0, 0.06, 0), (0.44 + 0.04 * level, 0.12, 0.44)),
                 {"name": "Lid", "position": [0, 0.13, -0.22], "children": [
                     mesh("Plate", "Box", "WagonTrim", (0, 0, 0.22), (0.44, 0.03, 0.44))]},
                 {"name": "Spawn", "position": [0, 0.3, 0]}]}
    fields = {"_reloadTime": [6, 4.6, 3.4][level - 1], "_reloadTime2": 0.5,
              "RepairKitFallDistance": [4.5, 4, 3.5][level - 1], "_medkitData": "MedKit",
              "_medKitSpawnPos": "Hatch/Spawn:Transform", "_poofEffect": "MedKitPoof",
              "_animator": "Hatch:Animator"}
    return wagon("Healer", level, "Healer", "", fields, [hatch] + crosses)


# Armor: plates down both sides of the body, more and thicker with each level, and a crest on top.
def armor(level):
    plates = []
    for side in (-1, 1):
        for i in range(level + 1):
            z = (i - level / 2) * (0.7 / (level + 1))
            plates.append(mesh(f"Plate{'LR'[side > 0]}{i}", "Box", "Armor",
                               (side * (0.5 + 0.02 * level), 0.5, z), (0.06 + 0.02 * level, 0.4, 0.7 / (level + 1) - 0.03)))
    crest = [mesh("Crest", "Cylinder", "Armor", (0, 0.9, 0), (0.5, 0.1 + 0.03 * level, 0.5)),
             mesh("Boss", "Sphere", "WagonTrim", (0, 1.0 + 0.03 * level, 0), (0.22, 0.16, 0.22))]
    studs = [mesh(f"Stud{i}", "Sphere", "Accent", (0.18 * (i - (level - 1) / 2), 1.02 + 0.03 * level, 0.2),
                  (0.08, 0.08, 0.08)) for i in range(level)]
    fields = {"_armorValue": [30, 60, 100][level - 1]}
    return wagon("Armor", level, "Armor", "", fields, plates + crest + studs, health=[130, 175, 220])


# Recruiter: a dish on a mast with rings; a glowing charge at its tip and a pink beam when it fires.
def recruiter(level):
    rings = [mesh(f"Ring{i}", "Cylinder", "Recruiter", (0, 0.12 + i * 0.1, 0), (0.3 - 0.05 * i, 0.02, 0.3 - 0.05 * i))
             for i in range(level)]
    emitter = {"name": "Emitter", "position": [0, 1.35, 0], "children": [
        mesh("Dish", "Sphere", "Recruiter", (0, 0, 0), (0.36 + 0.05 * level, 0.12, 0.36 + 0.05 * level),
             rot=(90, 0, 0)),
        mesh("Tip", "Sphere", "Recruited", (0, 0, 0.1), (0.12, 0.12, 0.12)),
        particles("Charge", (0, 0, 0.12), duration=1, looping=True, playOnAwake=True,
                  startLifetime={"min": 0.3, "max": 0.5}, startSpeed={"min": 0.2, "max": 0.5},
                  startSize={"min": 0.1, "max": 0.2}, startColor="#FF70D9", endColor="#FF70D900", endSize=0.2,
                  rateOverTime=12 + 6 * level, shape="Sphere", radius=0.12, additive=True,
                  simulationSpace="Local"),
        {"name": "Ray", "active": False, "children": [
            mesh("Beam", "Box", "Recruited", (0, 0, 0), (0.08, 0.08, 1), shadows=False)]},
        {"name": "RayGlow", "active": False, "children": [
            mesh("Glow", "Box", "Recruiter", (0, 0, 0), (0.18, 0.02, 1), shadows=False)]}]}
    mast = {"name": "Mast", "position": [0, 0.82, 0], "children": [
        mesh("Pole", "Cylinder", "WagonTrim", (0, 0.25, 0), (0.08, 0.25, 0.08))] + rings}
    fields = {"_reloadTime": [4, 3.2, 2.5][level - 1], "_rayRaduis": [4, 4.5, 5][level - 1],
              "_recruitDuration": [4, 5, 6][level - 1], "_damage": [15, 25, 40][level - 1], "_lazerDuration": 0.2,
              "_recruitableEnemies": [["Kokka", "Infusoria", "Ranger", "Worm"],
                                      ["Kokka", "Infusoria", "Ranger", "Worm", "Kokka_Big", "Infusoria_Big",
                                       "Worm_Big"],
                                      ["Kokka", "Infusoria", "Ranger", "Worm", "Kokka_Big", "Infusoria_Big",
                                       "Worm_Big", "Infusoria_Giant", "Worm_Giant"]][level - 1],
              "_chargeVFX": "Emitter/Charge:ParticleSystem", "_rayVFX": "Emitter/Ray",
              "_additiveRayVFX": "Emitter/RayGlow", "_lazerParent": "Emitter:Transform"}
    return wagon("Recruiter", level, "Recruiter", "", fields, [mast, emitter])


# Booster: exhaust pipes at the back, one more per level; flames and smoke while a boost runs.
def booster(level):
    pipes, flames = [], []
    for i in range(level):
        x = (i - (level - 1) / 2) * 0.28
        pipes.append(mesh(f"Pipe{i}", "Cylinder", "Booster", (x, 0.95, -0.32), (0.16, 0.16, 0.16), rot=(90, 0, 0)))
        flames.append(mesh(f"Flame{i}", "Cone", "Damage", (x, 0.95, -0.62), (0.14, 0.3, 0.14), rot=(-90, 0, 0),
                           shadows=False))
        flames.append(mesh(f"Core{i}", "Cone", "Accent", (x, 0.95, -0.56), (0.08, 0.18, 0.08), rot=(-90, 0, 0),
                           shadows=False))
    turbine = mesh("Turbine", "Cylinder", "Booster", (0, 0.95, 0.15), (0.42 + 0.04 * level, 0.14, 0.42 + 0.04 * level),
                   rot=(90, 0, 0))
    fan = mesh("Fan", "Cylinder", "WagonTrim", (0, 0.95, 0.31), (0.3, 0.02, 0.3), rot=(90, 0, 0))
    exhaust = {"name": "Flames", "active": False, "children": flames}
    smoke = particles("Smoke", (0, 0.95, -0.6), rot=(-90, 0, 0), duration=1, looping=True, playOnAwake=False,
                      startLifetime={"min": 0.3, "max": 0.6}, startSpeed={"min": 2, "max": 4},
                      startSize={"min": 0.15, "max": 0.3}, startColor="#FFD23F", endColor="#E5393500",
                      endSize=0.3, rateOverTime=20 + 10 * level, shape="Cone", radius=0.1, angle=15, additive=True)
    fields = {"_reloadTime": [5, 4, 3.2][level - 1], "_speedMultiplier": [1.25, 1.4, 1.55][level - 1],
              "_boostDuration": [2, 2.3, 2.6][level - 1], "_boostVFX": "Smoke:ParticleSystem", "_exhaust": "Flames"}
    return wagon("Booster", level, "Booster", "", fields, [turbine, fan] + pipes + [exhaust, smoke])


# Launcher: a rocket pod that aims (levels 1 and 2) or spins round (level 3); tubes 1, 2 and 4.
def launcher(level):
    tubes = {1: [(0, 0)], 2: [(-0.13, 0), (0.13, 0)], 3: [(-0.13, -0.1), (0.13, -0.1), (-0.13, 0.14), (0.13, 0.14)]}[level]
    tube_nodes = []
    for i, (x, y) in enumerate(tubes):
        tube_nodes.append({"name": f"Tube{i}", "position": [x, y, 0.05], "children": [
            mesh("Body", "Cylinder", "Launcher", (0, 0, 0.12), (0.2, 0.2, 0.2), rot=(90, 0, 0)),
            mesh("Warhead", "Cone", "Damage", (0, 0, 0.36), (0.13, 0.1, 0.13), rot=(90, 0, 0)),
            {"template": "MuzzleFlash", "name": "Tip", "position": [0, 0, 0.42]}]})
    head = {"name": "Head", "position": [0, 1.05, 0], "children": [
        mesh("Cradle", "Box", "WagonTrim", (0, -0.1, 0), (0.46, 0.08, 0.4))] + tube_nodes}
    turn = level == 3
    fields = {"_reloadTime": [2.2, 1.9, 1.7][level - 1], "_damage": [24, 28, 32][level - 1],
              "_aimDistance": [11, 12, 13][level - 1], "_shootingDistance": [10, 11, 12][level - 1],
              "_shootsDelay": [[], [0.2, 0.2], [0.15, 0.15, 0.15, 0.15]][level - 1],
              "_projectileSpeed": [9, 10, 11][level - 1], "_projectilePushForce": 1.5,
              "_behaviourType": "TurnAround" if turn else "Aim", "_rocketPrefab": "@Rocket:Rocket", "_shotSound": "ShotRocket",
              "_rocketLifetime": 3, "_hasExplosion": level > 1, "_explosionRadius": [0, 1.6, 2.2][level - 1],
              "_rocketTurnSpeed": [120, 150, 180][level - 1],
              "_rocketTurnSpeedAcceleration": [180, 220, 260][level - 1],
              "_degPerSecond": 120 if turn else 0, "_rotator": "Head:Transform" if turn else None,
              "_headTransform": "Head:Transform", "_canDealDamage": True, "_bullet": "Bullet",
              "_trunks": [f"Head/Tube{i}/Tip:Transform" for i in range(len(tubes))],
              "_muzzles": [f"Head/Tube{i}/Tip:ParticleSystem" for i in range(len(tubes))]}
    return wagon("Launcher", level, "Launcher", "", fields, [head])


def marker(material):
    return {"name": "Marker", "position": [0, 0.02, 0], "children": [
        mesh("Ring", "Cylinder", material, (0, 0, 0), (2, 0.01, 2), shadows=False)]}


def bomb():
    return {"name": "Bomb", "layer": 13, "components": [
        {"kind": "DamageBomb", "fields": {"_detonateVFX": "Blast:ParticleSystem", "_detonateSprite": "Marker:Transform",
                                          "_detonateCollider": ":SphereCollider", "PushForce": 4}},
        {"kind": "SphereCollider", "fields": {"isTrigger": True, "center": [0, 0.3, 0], "radius": 1}}],
        "children": [
            {"name": "Model", "children": [
                mesh("Shell", "Sphere", "Bomber", (0, 0.3, 0), (0.5, 0.5, 0.5)),
                mesh("Fuse", "Cylinder", "WagonTrim", (0, 0.6, 0), (0.1, 0.06, 0.1)),
                mesh("Spark", "Sphere", "Accent", (0, 0.68, 0), (0.1, 0.1, 0.1))]},
            marker("Damage"),
            particles("Blast", (0, 0.3, 0), **burst("#FFB400", 40, speed=(3, 7), size=(0.25, 0.5),
                                                      end="#E5393500"))]}


def freeze_bomb():
    return {"name": "FreezeBomb", "layer": 13, "components": [
        {"kind": "FreezeBomb", "fields": {"_detonateSprite": "Marker:Transform", "_detonateCollider": ":SphereCollider",
                                          "model": "Model", "_detonateAfterFreezeVFX": "Frost:ParticleSystem"}},
        {"kind": "SphereCollider", "fields": {"isTrigger": True, "center": [0, 0.3, 0], "radius": 1}}],
        "children": [
            {"name": "Model", "children": [
                mesh("Crystal", "Sphere", "Freezer", (0, 0.3, 0), (0.42, 0.5, 0.42)),
                mesh("Core", "Sphere", "Frozen", (0, 0.32, 0), (0.26, 0.3, 0.26))]},
            marker("Frozen"),
            particles("Frost", (0, 0.3, 0), **burst("#A6EEFF", 50, speed=(2, 6), size=(0.2, 0.45),
                                                      end="#5CC8F500", shape="Circle", radius=0.4))]}


def rocket():
    return {"name": "Rocket", "layer": 13, "components": [
        {"kind": "Rocket", "fields": {"_exlpodeModel": "Model", "_exlpodeEffect": "Explosion:ParticleSystem",
                                      "_bomb": "Bomb:DamageBomb"}}] +
        kinematic_trigger({"kind": "SphereCollider", "fields": {"isTrigger": True, "center": [0, 0.45, 0],
                                                                "radius": 0.25}}),
        "children": [
            {"name": "Model", "position": [0, 0.55, 0], "children": [
                mesh("Body", "Capsule", "Launcher", (0, 0, 0), (0.14, 0.18, 0.14), rot=(90, 0, 0)),
                mesh("Nose", "Cone", "Damage", (0, 0, 0.22), (0.14, 0.12, 0.14), rot=(90, 0, 0)),
                mesh("FinA", "Box", "WagonTrim", (0, 0, -0.16), (0.3, 0.02, 0.1)),
                mesh("FinB", "Box", "WagonTrim", (0, 0, -0.16), (0.02, 0.3, 0.1)),
                {"name": "Trail", "position": [0, 0, -0.2], "components": [
                    {"kind": "TrailRenderer", "fields": {"time": 0.35, "startWidth": 0.16, "endWidth": 0.02,
                                                         "startColor": "#FFD23F", "endColor": "#E5393500",
                                                         "material": "Accent"}}]}]},
            particles("Explosion", (0, 0.45, 0), **burst("#FFB400", 24, speed=(2, 5), destroy=False,
                                                           end="#E5393500")),
            {"name": "Bomb", "active": False, "components": [
                {"kind": "DamageBomb", "fields": {"_detonateVFX": "Bomb/Blast:ParticleSystem",
                                                  "_detonateCollider": "Bomb:SphereCollider", "PushForce": 3}},
                {"kind": "SphereCollider", "fields": {"isTrigger": True, "center": [0, 0.45, 0], "radius": 1}}],
             "children": [particles("Blast", (0, 0.45, 0), **burst("#FF8A3D", 36, speed=(3, 6), size=(0.2, 0.45),
                                                                      end="#E5393500"))]}]}


def medkit():
    return {"name": "MedKit", "layer": 11, "components": [
        {"kind": "MedKit", "fields": {"_hpRepair": 35, "_effect": "MedKitBurst", "_trail": "Trail:TrailRenderer",
                                      "_collider": ":SphereCollider"}},
        {"kind": "SphereCollider", "fields": {"isTrigger": True, "center": [0, 0.35, 0], "radius": 0.5}}],
        "children": [
            {"name": "Model", "position": [0, 0.35, 0], "children": [
                mesh("Case", "Box", "Wagon", (0, 0, 0), (0.5, 0.34, 0.4)),
                mesh("Handle", "Box", "WagonTrim", (0, 0.2, 0), (0.22, 0.05, 0.06)),
                mesh("CrossA", "Box", "Health", (0, 0, 0.205), (0.28, 0.08, 0.01)),
                mesh("CrossB", "Box", "Health", (0, 0, 0.205), (0.08, 0.28, 0.01)),
                mesh("CrossTop", "Box", "Health", (0, 0.172, 0), (0.08, 0.01, 0.24))]},
            {"name": "Trail", "position": [0, 0.35, 0], "components": [
                {"kind": "TrailRenderer", "fields": {"time": 0.4, "startWidth": 0.3, "endWidth": 0.02,
                                                     "startColor": "#5BD15B", "endColor": "#5BD15B00",
                                                     "emitting": False, "material": "Health"}}]}]}


def effect(name, fields):
    return {"name": name, "components": [{"kind": "ParticleSystem", "fields": fields}]}


def write(folder, template):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / f"{template['name']}.json").write_text(dump(template) + "\n")


def main():
    for build in (pusher, mace, bomber, freezer, healer, armor, recruiter, booster, launcher):
        for level in (1, 2, 3):
            write(WAGONS, build(level))
    for template in (bomb(), freeze_bomb(), rocket(), medkit()):
        write(MODULES, template)
    write(MODULES, effect("BombPoof", burst("#DCCB9C", 14, speed=(1, 2.5), size=(0.2, 0.35), play=True,
                                           shape="Circle", radius=0.3, end="#DCCB9C00")))
    write(MODULES, effect("MedKitPoof", burst("#A8E283", 16, speed=(1, 2.5), size=(0.2, 0.35), play=True,
                                             shape="Circle", radius=0.3, end="#5BD15B00")))
    write(MODULES, effect("MedKitBurst", burst("#5BD15B", 30, speed=(2, 4), size=(0.2, 0.4), play=True,
                                              end="#FFFFFF00")))


if __name__ == "__main__":
    main()
