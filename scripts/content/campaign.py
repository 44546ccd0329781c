"""Writes the campaign: the level list and waves in content/data/levels.json and one template per level
under content/templates/levels/. Edit the tables here, not the generated files:

    python3 scripts/content/campaign.py

A level is a list of waves; a wave is a list of groups (seconds after the wave starts, [(kind, count)]),
each group one portal. Levels are listed in the order a player meets them. The game plays list entry
`LevelNum % count` and the tutorial leaves `LevelNum` at 1, so the first level played is written
second and the last one of a loop (the finale) first.
"""
import json
import pathlib

from content_json import dump

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content"

# Portals open here, round the arena and away from where the train starts (0, 0, -8).
SPOTS = [(0, 12), (-7, 2), (7, 2), (-7, 11), (7, 11), (0, 4), (-7, -11), (7, -11), (-8, 14), (4, 7), (-4, 7), (8, -14)]

# How a portal lets each kind out: (seconds the portal opens for, seconds between two enemies).
SMALL = (1.5, 0.5)
PACE = {"Ranger": (1.5, 0.35), "Kokka_Big": (2, 1.2), "Infusoria_Big": (2, 1.2), "Worm_Big": (2, 1.2)}

K, I, R, W = "Kokka", "Infusoria", "Ranger", "Worm"
KB, IB, WB = "Kokka_Big", "Infusoria_Big", "Worm_Big"
IG, WG, KM = "Infusoria_Giant", "Worm_Giant", "Kokka_Mother"
KMM, IGM, WGM = "Kokka_Mother_M", "Infusoria_Giant_M", "Worm_Giant_M"

def g(delay, *entries):
    return (delay, list(entries))

# Chapter 1, the first culture: germs, their big forms, the ranger; the giant closes it.
CHAPTER_1 = [
    ("Level_01", [[g(0, (K, 4)), g(5, (K, 4))],
                  [g(0, (I, 3)), g(5, (I, 3))],
                  [g(0, (K, 4), (I, 3)), g(8, (K, 3))]]),
    ("Level_02", [[g(0, (K, 4), (I, 3)), g(6, (K, 3))],
                  [g(0, (KB, 2))],
                  [g(0, (K, 6), (I, 4)), g(7, (KB, 1), (K, 3))]]),
    ("Level_03", [[g(0, (K, 7), (I, 5)), g(4, (I, 5)), g(8, (K, 6))],
                  [g(0, (R, 5)), g(5, (R, 4))],
                  [g(0, (K, 10), (R, 4)), g(4, (I, 7)), g(8, (K, 7), (R, 2))],
                  [g(0, (K, 10), (I, 7)), g(4, (KB, 2), (R, 4)), g(8, (K, 7), (I, 5)), g(12, (R, 5))]]),
    ("Level_04", [[g(0, (K, 9), (I, 7)), g(4, (R, 4)), g(8, (I, 7))],
                  [g(0, (IB, 3)), g(6, (IB, 3))],
                  [g(0, (K, 12), (I, 9)), g(4, (IB, 3), (KB, 1)), g(8, (R, 6), (K, 9)), g(12, (I, 7))],
                  [g(0, (K, 12), (I, 9)), g(4, (KB, 3), (IB, 3)), g(8, (K, 9), (R, 4)), g(12, (I, 9), (R, 4))]]),
    ("Level_05", [[g(0, (K, 11), (I, 8)), g(4, (KB, 1), (R, 5)), g(8, (I, 8))],
                  [g(0, (I, 13), (K, 10)), g(4, (IB, 5)), g(8, (R, 6), (K, 10))],
                  [g(0, (IG, 1))],
                  [g(0, (K, 11), (I, 8)), g(4, (IG, 1), (KB, 1)), g(8, (IB, 3), (R, 5)), g(12, (K, 11), (I, 8), (KB, 1))]]),
]

# Chapter 2, the worms: chains, their big and giant forms, and the first mother.
CHAPTER_2 = [
    ("Level_06", [[g(0, (K, 11), (I, 9)), g(6, (R, 5))],
                  [g(0, (W, 7)), g(6, (W, 7))],
                  [g(0, (W, 9), (K, 11)), g(7, (I, 9), (R, 4))]]),
    ("Level_07", [[g(0, (W, 8), (I, 6)), g(6, (K, 8))],
                  [g(0, (WB, 1)), g(8, (WB, 1))],
                  [g(0, (W, 8), (K, 8)), g(6, (WB, 1), (R, 4)), g(12, (I, 8))],
                  [g(0, (K, 10), (W, 8)), g(6, (WB, 3), (KB, 3)), g(13, (I, 8), (R, 4))]]),
    ("Level_08", [[g(0, (K, 8), (W, 6)), g(6, (IB, 2), (R, 3))],
                  [g(0, (KM, 1))],
                  [g(0, (KM, 1), (W, 6)), g(7, (I, 6), (R, 3))],
                  [g(0, (K, 8), (I, 6)), g(6, (KM, 1), (WB, 1)), g(12, (KB, 2), (R, 3)), g(18, (W, 6))]]),
    ("Level_09", [[g(0, (K, 10), (I, 8)), g(6, (R, 4))],
                  [g(0, (W, 10), (KB, 3)), g(6, (IB, 4)), g(12, (R, 5), (K, 8))],
                  [g(0, (KM, 1), (I, 9)), g(7, (W, 8))],
                  [g(0, (K, 12), (W, 10)), g(6, (KB, 3), (IB, 3)), g(12, (R, 4), (I, 8))]]),
    ("Level_10", [[g(0, (K, 8), (I, 6)), g(6, (KB, 1), (R, 3))],
                  [g(0, (W, 8), (I, 6)), g(6, (WB, 2), (IB, 2)), g(12, (K, 8))],
                  [g(0, (WG, 1))],
                  [g(0, (WG, 1), (K, 8)), g(7, (KM, 1), (R, 4)), g(14, (IB, 3), (W, 6))],
                  [g(0, (K, 10), (I, 8)), g(5, (WG, 1)), g(12, (KM, 1), (KB, 2)), g(19, (W, 8), (R, 4))]]),
]

# Chapter 3, the mutants: the mutant mother and the mutant giant.
CHAPTER_3 = [
    ("Level_11", [[g(0, (K, 11), (I, 8)), g(6, (W, 8))],
                  [g(0, (KB, 3), (IB, 3)), g(7, (R, 6), (K, 8))],
                  [g(0, (W, 11), (I, 8)), g(6, (WB, 3), (KM, 1)), g(13, (K, 11))]]),
    ("Level_12", [[g(0, (K, 8), (W, 6)), g(6, (IB, 2), (R, 3))],
                  [g(0, (KMM, 1))],
                  [g(0, (KMM, 1), (I, 8)), g(7, (WB, 2), (R, 4)), g(13, (K, 9))],
                  [g(0, (K, 10), (W, 8)), g(6, (KM, 1), (IB, 3)), g(12, (KB, 3), (R, 4)), g(18, (I, 8))]]),
    ("Level_13", [[g(0, (K, 11), (I, 9)), g(6, (WB, 2), (KB, 2)), g(12, (R, 4))],
                  [g(0, (W, 11), (I, 9)), g(6, (IG, 1), (IB, 2)), g(12, (K, 10), (R, 4))],
                  [g(0, (KMM, 1), (K, 10)), g(7, (WG, 1), (W, 7)), g(14, (IB, 3), (R, 4))],
                  [g(0, (K, 11), (I, 9)), g(5, (KM, 1), (WB, 2)), g(12, (W, 11), (R, 4))]]),
    ("Level_14", [[g(0, (K, 12), (W, 9)), g(6, (KB, 3), (R, 5)), g(12, (I, 9))],
                  [g(0, (IGM, 1))],
                  [g(0, (IGM, 1), (K, 12)), g(7, (WB, 2), (IB, 2)), g(13, (R, 6), (W, 9))],
                  [g(0, (K, 12), (I, 9)), g(5, (IG, 1), (KMM, 1)), g(12, (KB, 3), (WB, 2)), g(18, (W, 12), (R, 6))]]),
    ("Level_15", [[g(0, (K, 11), (I, 8)), g(6, (KB, 2), (R, 4)), g(12, (I, 6))],
                  [g(0, (W, 12), (K, 12)), g(6, (WG, 1), (KM, 1)), g(13, (I, 11), (R, 6))],
                  [g(0, (IGM, 1), (KMM, 1))],
                  [g(0, (IGM, 1), (K, 12)), g(6, (KMM, 1), (WB, 2)), g(12, (IG, 1), (IB, 4)), g(18, (W, 12), (R, 6))],
                  [g(0, (K, 14), (I, 12)), g(5, (IG, 2), (KB, 4)), g(12, (KM, 2), (WB, 2)), g(19, (W, 14), (R, 6))]]),
]

# Chapter 4, the last dish: the mutant worm, then every kind at once.
CHAPTER_4 = [
    ("Level_16", [[g(0, (K, 10), (I, 8)), g(6, (W, 8))],
                  [g(0, (KB, 3), (IB, 3)), g(7, (R, 5), (K, 8))],
                  [g(0, (W, 10), (I, 8)), g(6, (WB, 2), (KM, 1)), g(13, (K, 10), (R, 4))]]),
    ("Level_17", [[g(0, (K, 11), (W, 10)), g(6, (IB, 3), (R, 5))],
                  [g(0, (WGM, 1))],
                  [g(0, (WGM, 1), (I, 9)), g(7, (KB, 3), (R, 5)), g(13, (K, 10))],
                  [g(0, (K, 12), (W, 10)), g(5, (KMM, 1), (IB, 3)), g(12, (WB, 3), (R, 5)), g(18, (I, 10))]]),
    ("Level_18", [[g(0, (K, 12), (I, 10)), g(6, (WB, 3), (KB, 3)), g(12, (R, 5))],
                  [g(0, (W, 12), (I, 10)), g(6, (IGM, 1), (IB, 3)), g(12, (K, 10), (R, 5))],
                  [g(0, (WGM, 1), (K, 10)), g(7, (WG, 1), (KM, 1)), g(14, (IB, 3), (R, 5))],
                  [g(0, (K, 12), (I, 10)), g(5, (KMM, 1), (WB, 3)), g(11, (KB, 4), (IG, 1)), g(18, (W, 12), (R, 5))]]),
    ("Level_19", [[g(0, (K, 12), (W, 12)), g(6, (KB, 4), (R, 5)), g(12, (I, 10))],
                  [g(0, (IGM, 1), (K, 10)), g(6, (WG, 2), (IB, 3)), g(13, (R, 6), (W, 10))],
                  [g(0, (KMM, 1), (I, 10)), g(6, (KM, 2), (WB, 3)), g(12, (K, 12), (R, 5))],
                  [g(0, (WGM, 1), (K, 12)), g(5, (IG, 2), (KB, 4)), g(12, (IB, 4), (WB, 3)), g(18, (W, 12), (R, 6))],
                  [g(0, (K, 14), (I, 12)), g(5, (IGM, 1), (KMM, 1)), g(12, (KB, 4), (IB, 4)), g(19, (W, 12), (R, 6))]]),
    ("Level_20", [[g(0, (K, 10), (I, 8)), g(6, (KB, 2), (R, 4)), g(12, (I, 6))],
                  [g(0, (W, 12), (K, 10)), g(6, (WG, 2), (KM, 2)), g(13, (I, 10), (R, 6))],
                  [g(0, (WGM, 1), (IGM, 1), (KMM, 1))],
                  [g(0, (WGM, 1), (K, 12)), g(6, (IGM, 1), (WB, 3)), g(12, (KMM, 1), (IB, 4)), g(18, (W, 12), (R, 6))],
                  [g(0, (K, 14), (I, 12)), g(5, (IG, 2), (KB, 4)), g(11, (KM, 2), (WB, 3)), g(17, (WG, 2), (IB, 4)),
                   g(23, (W, 14), (R, 6))]]),
]

# The finale, last of a loop: the three mutants with their whole broods.
FINALE = [
    ("Level_21", [[g(0, (K, 10), (I, 8)), g(6, (KB, 2), (IB, 2)), g(12, (W, 10), (R, 4))],
                  [g(0, (WGM, 1), (IG, 2)), g(7, (KM, 2), (WB, 3)), g(14, (K, 12), (R, 6))],
                  [g(0, (IGM, 1), (KMM, 1)), g(7, (WG, 2), (IB, 4)), g(14, (W, 14), (I, 10))],
                  [g(0, (K, 16), (I, 12)), g(5, (WGM, 1), (IGM, 1)), g(11, (KMM, 1), (KB, 4)), g(17, (WG, 2), (WB, 3)),
                   g(23, (W, 14), (R, 6))],
                  [g(0, (WGM, 1), (IGM, 1), (KMM, 1)), g(6, (IG, 2), (KB, 4)), g(12, (KM, 2), (IB, 4)),
                   g(18, (K, 14), (I, 12))]]),
]

CAMPAIGN = CHAPTER_1 + CHAPTER_2 + CHAPTER_3 + CHAPTER_4 + FINALE

def spawn(delay, entries, spot):
    portal, frequency = max((PACE.get(kind, SMALL) for kind, _ in entries), key=lambda p: p[1])
    x, z = SPOTS[spot % len(SPOTS)]
    return {"Delay": delay, "EnemySpawnDelay": portal, "SpawnFrequency": frequency, "PositionType": "Absolute",
            "SpawnAbsolutePosition": [x, 0, z], "DataEnemies": [{"Type": kind, "Count": count} for kind, count in entries],
            "PortalPrefab": "Portal"}

# Every wave may drop one of the four boosts (about one kill in thirteen); each level's second
# wave hides a chest that comes out as the wave's kills add up.
BOOST_DROPS = [{"Weight": 1, "Data": boost} for boost in ("FreezeBoost", "ShieldBoost", "SpeedBoost", "MedKit")] + [
    {"Weight": 46, "Data": None}]
CHEST_WAVE = 2

def main():
    played = CAMPAIGN[-1:] + CAMPAIGN[:-1]
    assets = [{"kind": "LevelDatabase", "name": "Levels", "fields": {"levels": [name for name, _ in played]}}]
    spot = 0
    for name, waves in CAMPAIGN:
        wave_names = []
        for number, wave in enumerate(waves, 1):
            wave_name = f"{name}_Wave_{number}"
            wave_names.append(wave_name)
            spawns = []
            for delay, entries in wave:
                spawns.append(spawn(delay, entries, spot))
                spot += 5  # the next portal opens across the arena
            rewards = [{"Weight": 0, "Data": "Chest"}] if number == CHEST_WAVE else []
            assets.append({"kind": "DataWave", "name": wave_name,
                           "fields": {"DataSpawns": spawns, "DropItems": BOOST_DROPS, "RewardItems": rewards}})
        level = {"name": name, "components": [
            {"kind": "LevelManager", "fields": {"_poolManager": "EnemyPool", "_dataWaves": wave_names}}],
            "children": [{"name": "EnemyPool", "components": [
                {"kind": "EnemyPoolManager", "fields": {"_poolDatabase": "EnemyPool"}}]}]}
        (ROOT / "templates" / "levels" / f"{name}.json").write_text(dump(level) + "\n")
    (ROOT / "data" / "levels.json").write_text(dump(assets) + "\n")

if __name__ == "__main__":
    main()
