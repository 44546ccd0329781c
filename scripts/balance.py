"""The balance report: plays the whole campaign headless for a number of seeds with each bot behaviour,
one game per core at a time, and writes report.csv and report.png.

    python3 scripts/balance.py BINARY OUT_DIR [--seeds N] [--jobs N]

Each game starts from a progress file just past the tutorial and plays level after level; a loss is
retried, as a player would, and a game gives up after GIVE_UP losses in a row on one level. CSV level k
is the k-th level after the tutorial (LevelNum k).
"""
import argparse
import collections
import concurrent.futures
import csv
import json
import os
import pathlib
import shutil
import subprocess
import sys
import threading
import time

BEHAVIOURS = ("steady", "idle")
GIVE_UP = 3
CAMPAIGN_LENGTH = 21
# Frames three times the usual length: the physics step stays fixed, the interface just updates less.
FRAME_TIME = 0.05
# Both behaviours start where the tutorial leaves a player; the idle bot could not finish the tutorial.
AFTER_THE_TUTORIAL = {"IsTutorialStarted": True, "LevelNum": 1, "CurrentLocomotive": 0, "CurrentWave": 0,
                      "WagonTypes": [], "WagonLevels": [], "LevelCount": 1, "IsWagonChosen": False, "_money": 0}
COLUMNS = ["level", "seed", "behaviour", "attempt", "result", "time", "coins", "wagons", "upgrades", "damage", "health"]


class Progress:
    """One line on stderr: games finished, levels played, elapsed time."""

    def __init__(self, games):
        self.games, self.finished, self.levels = games, 0, 0
        self.start = time.monotonic()
        self.lock = threading.Lock()

    def step(self, finished=0, levels=0):
        with self.lock:
            self.finished += finished
            self.levels += levels
            width = 30
            filled = width * self.finished // self.games
            sys.stderr.write(f"\rbalance [{'#' * filled}{'.' * (width - filled)}] {self.finished}/{self.games} games, "
                             f"{self.levels} levels, {time.monotonic() - self.start:.0f} s")
            sys.stderr.flush()


def play(binary, work, seed, behaviour, progress):
    data = work / f"{behaviour}-{seed}"
    shutil.rmtree(data, ignore_errors=True)
    data.mkdir(parents=True)
    (data / "data.gd").write_text(json.dumps(AFTER_THE_TUTORIAL))
    # Every level of the campaign and every retry the game may take before giving up.
    cap = CAMPAIGN_LENGTH * GIVE_UP
    command = [str(binary), "--headless", "--autoplay", "--bot", behaviour, "--seed", str(seed),
               "--levels", str(cap), "--data-dir", str(data), "--frame-time", str(FRAME_TIME)]
    rows, attempts, losses, playing, finished = [], collections.Counter(), 0, 1, False
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as game:
        for text in game.stdout:
            try:
                line = json.loads(text)
            except json.JSONDecodeError:
                continue
            level = line["level"] - 1  # the game counts from 1, LevelNum from 0
            attempts[level] += 1
            rows.append({"level": level, "seed": seed, "behaviour": behaviour, "attempt": attempts[level],
                         "result": line["result"], "time": line["time"], "coins": line["coins"],
                         "wagons": ";".join(line["wagons"]), "upgrades": line.get("upgrades", 0),
                         "damage": line.get("damage", ""), "health": line.get("health", "")})
            progress.step(levels=1)
            losses = losses + 1 if line["result"] == "lose" else 0
            playing = level + (line["result"] == "win")
            if losses >= GIVE_UP or playing > CAMPAIGN_LENGTH:
                finished = True
                game.terminate()
                break
        game.wait()
    if not finished:
        # The game stopped on its own: a level that made no progress for the bot's patience.
        attempts[playing] += 1
        rows.append({"level": playing, "seed": seed, "behaviour": behaviour, "attempt": attempts[playing],
                     "result": "stuck", "time": "", "coins": "", "wagons": "", "upgrades": "", "damage": "",
                     "health": ""})
    shutil.rmtree(data, ignore_errors=True)
    progress.step(finished=1)
    return rows


def first_tries(rows, behaviour):
    """Per level: the share of games whose first try at it was a win, and how many games got there."""
    wins, reached = collections.Counter(), collections.Counter()
    for row in rows:
        if row["behaviour"] != behaviour or row["attempt"] != 1:
            continue
        reached[row["level"]] += 1
        wins[row["level"]] += row["result"] == "win"
    return {level: (wins[level] / reached[level], reached[level]) for level in reached}


def summary(rows):
    lines = []
    for behaviour in BEHAVIOURS:
        rates = first_tries(rows, behaviour)
        cells = [f"{level}:{100 * rate:.0f}%/{n}" for level, (rate, n) in sorted(rates.items()) if level > 0]
        lines.append(f"{behaviour} first-try wins (level:rate/games) " + " ".join(cells))
    kinds = collections.Counter(kind for row in rows for kind in row["wagons"].split(";") if kind)
    lines.append("wagon kinds at level ends: " + ", ".join(f"{k} {n}" for k, n in kinds.most_common()))
    return "\n".join(lines)


def plot(rows, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    levels = list(range(1, CAMPAIGN_LENGTH + 1))
    figure, (rates, coins, kinds) = plt.subplots(3, 1, figsize=(12, 13))
    for behaviour, colour in zip(BEHAVIOURS, ("tab:blue", "tab:red")):
        first = first_tries(rows, behaviour)
        played = [l for l in levels if l in first]
        rates.plot(played, [100 * first[l][0] for l in played], "o-", color=colour, label=f"{behaviour} (first try)")
        # A rate over a handful of games reads like one over all of them without this line.
        games = first[1][1] if 1 in first else 1
        rates.plot(played, [100 * first[l][1] / games for l in played], "--", color=colour, alpha=0.6,
                   label=f"{behaviour} (games that got there)")
        per_level = collections.defaultdict(list)
        for row in rows:
            if row["behaviour"] == behaviour and row["result"] == "win" and row["level"] > 0:
                per_level[row["level"]].append(row["coins"])
        coins.plot(sorted(per_level), [sum(per_level[l]) / len(per_level[l]) for l in sorted(per_level)], "o-",
                   color=colour, label=f"{behaviour} (mean over wins)")
    for chapter_end in (5.5, 10.5, 15.5, 20.5):
        rates.axvline(chapter_end, color="grey", linestyle=":")
        coins.axvline(chapter_end, color="grey", linestyle=":")
    rates.set(title="Win rate per level", xlabel="level after the tutorial", ylabel="% of games", ylim=(-5, 105),
              xticks=levels)
    rates.legend()
    coins.set(title="Coins earned per won level", xlabel="level after the tutorial", ylabel="coins", xticks=levels)
    coins.legend()
    taken = collections.Counter(kind for row in rows if row["behaviour"] == "steady"
                                for kind in row["wagons"].split(";") if kind)
    names = sorted(taken, key=taken.get, reverse=True)
    kinds.bar(names, [taken[n] for n in names], color="tab:green")
    kinds.set(title="Wagon kinds in the steady bot's trains at level ends", ylabel="wagons")
    figure.tight_layout()
    figure.savefig(path, dpi=80)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary", type=pathlib.Path)
    parser.add_argument("out", type=pathlib.Path)
    parser.add_argument("--seeds", type=int, default=16)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = parser.parse_args()
    if args.seeds < 1 or args.jobs < 1:
        parser.error("--seeds and --jobs take a whole number of 1 or more")
    if not args.binary.is_file():
        parser.error(f"{args.binary}: no such game binary; build it first")
    args.out.mkdir(parents=True, exist_ok=True)
    work = args.out / "runs"
    games = [(seed, behaviour) for seed in range(1, args.seeds + 1) for behaviour in BEHAVIOURS]
    progress = Progress(len(games))
    rows = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for result in pool.map(lambda game: play(args.binary.resolve(), work, *game, progress), games):
            rows.extend(result)
    sys.stderr.write("\n")
    shutil.rmtree(work, ignore_errors=True)
    rows.sort(key=lambda r: (r["behaviour"], r["seed"], r["level"], r["attempt"]))
    # Written whole to a side file first, so a stopped run never leaves half a report.
    csv_path = args.out / "report.csv"
    with open(csv_path.with_suffix(".csv.tmp"), "w", newline="") as out:
        writer = csv.DictWriter(out, fieldnames=COLUMNS)
        writer.writeheader()
        writer.writerows(rows)
    csv_path.with_suffix(".csv.tmp").replace(csv_path)
    png_path = args.out / "report.png"
    plot(rows, png_path.with_suffix(".tmp.png"))
    png_path.with_suffix(".tmp.png").replace(png_path)
    print(summary(rows))
    print(f"wrote {csv_path} and {png_path}")


if __name__ == "__main__":
    main()
