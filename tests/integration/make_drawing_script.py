#!/usr/bin/env python3
"""Writes a script that plays drawing level 1 like a child: holds to trace each outline, taps the
glowing colour, scribbles over each area's check points (finger moves in world space, so the drag
gain of 1.25 brings the pencil onto each point), taps done, and takes screenshots on the way.
Usage: make_drawing_script.py build/content/drawing/levels/apple.json > tests/integration/drawing_level1.json"""
import json
import math
import sys

GAIN = 1.25
STEP = 1 / 30   # seconds between finger moves
SPEED = 45.0    # world units per second of the pencil's target
DWELL = 0.25    # seconds spent on each check point

level = json.load(open(sys.argv[1]))
steps = []
t = 9.5  # a first launch shows the loading screen for 8 s, then goes straight into level 1


def at(step):
    steps.append(dict(step, at=round(t, 3)))


# Tracing: hold in the middle of the paper, lift, hold again, until every outline is done.
centre = {"x": 540, "y": 960}
for i, hold in enumerate([3.4, 1.2, 1.8, 0.8]):
    at({"do": "down", **centre})
    if i == 0:
        t += 1.3
        at({"do": "screenshot", "name": "tracing"})
        t += hold - 1.3
    else:
        t += hold
    at({"do": "up", **centre})
    t += 0.15
t += 0.9
at({"do": "screenshot", "name": "colour_choice"})

areas = [s["colorAreaPoints"] for s in level["colorSplines"] if "colorAreaPoints" in s]
for n, area in enumerate(areas):
    t += 0.2
    at({"do": "click", "target": "ColorButton%d" % area["accurateColorIndex"]})
    t += 0.9  # the pencil moves to the start point and painting is switched on
    start = area["startPoint"]
    finger = lambda p: {"x": round(start[0] + (p[0] - start[0]) / GAIN, 3),
                        "y": round(start[1] + (p[1] - start[1]) / GAIN, 3), "space": "world"}
    at({"do": "down", **finger(start)})
    pos, todo = start, list(area["points"])
    while todo:
        todo.sort(key=lambda p: math.dist(p, pos))
        goal = todo.pop(0)
        count = max(1, int(math.dist(goal, pos) / (SPEED * STEP)))
        for k in range(1, count + 1):
            t += STEP
            at({"do": "move", **finger([pos[0] + (goal[0] - pos[0]) * k / count,
                                        pos[1] + (goal[1] - pos[1]) * k / count])})
        pos = goal
        t += DWELL
        at({"do": "move", **finger(pos)})
        if n == 0 and len(todo) == len(area["points"]) // 2:
            at({"do": "screenshot", "name": "painting"})
    t += 0.3
    at({"do": "up", **finger(pos)})
    t += 0.5
    at({"do": "click", "target": "DoneButton"})
    t += 0.4
t += 2.6
at({"do": "screenshot", "name": "result"})
t += 0.2
at({"do": "wait", "seconds": 0.1})
print(json.dumps(steps, indent=1))
