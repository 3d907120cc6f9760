"""Takes the five screens that fill the most, at the three shapes of screen, and compares two such sets."""

import argparse
import json
import pathlib
import subprocess
import sys

import numpy
from PIL import Image

SHAPES = ["1280x720", "2400x1080", "1024x768"]
DRIVE = "build/release/bin/tresk-drive"
#: A pixel may differ by this much in any channel, as rounding does.
TOLERANCE = 2


class Game:
    """tresk-drive, one command and one answer at a time."""

    def __init__(self, program, shape):
        self.process = subprocess.Popen([program, "--render", "--size", shape, "--seed", "7"], text=True,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE)

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline())

    def do(self, command):
        answer = self.ask(command)
        if "error" in answer:
            raise RuntimeError(f"{command}: {answer['error']}")
        return answer

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def take(folder, program):
    folder.mkdir(parents=True, exist_ok=True)
    for shape in SHAPES:
        game = Game(program, shape)
        shot = lambda screen: game.do(f"shot {folder / f'{screen}-{shape}.png'}")
        game.do("wait 6")
        shot("gift")
        game.do("tap ButtonGetGold")
        game.do("wait 2")
        # Whatever else greets a new player.
        while any("error" not in game.ask(f"tap {button}") for button in ["ButtonClose", "ButtonReceive"]):
            game.do("wait 2")
        shot("lobby")
        for command in ["tap PanelRoom4", "wait 1"]:
            game.do(command)
        shot("ticket")
        for command in ["tap ButtonFlightNow", "wait 8", "tap ButtonAutoVask", "wait 2"]:
            game.do(command)
        shot("arranging")
        for command in ["tap ButtonDone", "wait 5.2"]:
            game.do(command)
        shot("results")
        game.close()
        print(f"took {shape}")


def compare(before, after):
    """Prints each pair's largest difference; true when every pair is within the tolerance."""
    pictures = sorted(before.glob("*.png"))
    if not pictures:
        print(f"no pictures in {before}")
        return False
    alike = True
    for picture in pictures:
        other = after / picture.name
        if not other.exists():
            print(f"{picture.name}: missing")
            alike = False
            continue
        old = numpy.asarray(Image.open(picture).convert("RGB"), dtype=int)
        new = numpy.asarray(Image.open(other).convert("RGB"), dtype=int)
        if old.shape != new.shape:
            print(f"{picture.name}: {old.shape[1]}x{old.shape[0]} became {new.shape[1]}x{new.shape[0]}")
            alike = False
            continue
        difference = numpy.abs(old - new).max(axis=2)
        beyond = int((difference > TOLERANCE).sum())
        changed = int((difference > 0).sum())
        verdict = "alike" if beyond == 0 else "DIFFERENT"
        print(f"{picture.name}: {verdict}, largest difference {difference.max()}, "
              f"{changed} pixels changed, {beyond} by more than {TOLERANCE}")
        alike = alike and beyond == 0
    return alike


def main():
    arguments = argparse.ArgumentParser(description=__doc__)
    commands = arguments.add_subparsers(dest="command", required=True)
    taking = commands.add_parser("take")
    taking.add_argument("folder", type=pathlib.Path)
    taking.add_argument("program", nargs="?", default=DRIVE)
    comparing = commands.add_parser("compare")
    comparing.add_argument("before", type=pathlib.Path)
    comparing.add_argument("after", type=pathlib.Path)
    options = arguments.parse_args()
    if options.command == "take":
        take(options.folder, options.program)
        return 0
    return 0 if compare(options.before, options.after) else 1


if __name__ == "__main__":
    sys.exit(main())
