#!/usr/bin/env python3
"""Draws the About box's logo: a row of numbered balls on the box's blue.

Renders logo.png (150 x 62 pixels) beside this script with ImageMagick. The
picture is drawn at four times its size and scaled down, for smooth edges.
Run it again after changing the picture:

    python3 app/resources/make_logo.py
"""

import pathlib
import subprocess
import tempfile

WIDTH, HEIGHT = 150, 62
SCALE = 4
GROUND = "#123a8f"  # the About box's blue
FONT = "DejaVu-Sans-Bold"

# (number, light side, body colour, rim) from left to right.
BALLS = [
    (7, "#ff8a80", "#e53935", "#7f1512"),
    (14, "#ffcc80", "#fb8c00", "#8a4400"),
    (23, "#fff59d", "#fdd835", "#9a7b00"),
    (38, "#a5d6a7", "#43a047", "#174d1a"),
    (45, "#e1bee7", "#8e24aa", "#420a54"),
]
RADIUS = 14.0
STEP = 29.5
FIRST_X = 15.5
MIDDLE_Y = 28.5
LIFT = [3.0, -0.5, -2.5, -0.5, 3.0]  # a gentle arc


def px(value):
    return round(value * SCALE)


def run(*args):
    subprocess.run(["convert", *map(str, args)], check=True)


def draw_ball(work, index, number, light, body, rim):
    """One ball on a transparent square of side 2 * RADIUS, scaled."""
    side = px(2 * RADIUS)
    centre = side / 2
    r = side / 2 - 1
    disc = work / f"disc{index}.png"
    ball = work / f"ball{index}.png"
    run("-size", f"{side}x{side}", "xc:none", "-fill", "white",
        "-draw", f"circle {centre},{centre} {centre},{centre - r}", disc)
    # The body: a radial shading lit from the upper left, cut to the disc.
    big = 2 * side
    light_x, light_y = centre - side * 0.18, centre - side * 0.22
    run("-size", f"{big}x{big}", f"radial-gradient:{light}-{rim}",
        "-crop", f"{side}x{side}+{round(big / 2 - light_x)}+{round(big / 2 - light_y)}", "+repage",
        "-sigmoidal-contrast", "3x50%",
        disc, "-compose", "CopyOpacity", "-composite", ball)
    # A soft highlight, the white number disc and the number.
    hx, hy, hr = centre - side * 0.2, centre - side * 0.27, side * 0.09
    inner = side * 0.29
    size = side * (0.36 if number < 10 else 0.32)
    run(ball,
        "(", "-size", f"{side}x{side}", "xc:none", "-fill", "rgba(255,255,255,0.85)",
        "-draw", f"ellipse {hx},{hy} {hr * 1.4},{hr} 0,360", "-blur", f"0x{SCALE * 1.2}", ")",
        "-compose", "Over", "-composite",
        "-fill", "white", "-stroke", rim, "-strokewidth", SCALE * 0.5,
        "-draw", f"circle {centre},{centre} {centre},{centre - inner}",
        "-stroke", "none", "-fill", "#1b1b1b", "-font", FONT, "-pointsize", size,
        "-gravity", "center", "-annotate", f"+0+{SCALE * 0.3}", str(number),
        ball)
    return ball


def main():
    here = pathlib.Path(__file__).resolve().parent
    with tempfile.TemporaryDirectory() as tmp:
        work = pathlib.Path(tmp)
        canvas = work / "canvas.png"
        run("-size", f"{px(WIDTH)}x{px(HEIGHT)}", f"xc:{GROUND}", canvas)
        # Soft shadows first, all balls over them.
        shadows = ["-size", f"{px(WIDTH)}x{px(HEIGHT)}", "xc:none", "-fill", "rgba(0,0,0,0.45)"]
        for index in range(len(BALLS)):
            cx = FIRST_X + index * STEP
            cy = MIDDLE_Y + LIFT[index] + RADIUS + 2.2
            shadows += ["-draw", f"ellipse {px(cx + 1.5)},{px(cy)} {px(RADIUS * 0.8)},{px(2.2)} 0,360"]
        run(*shadows, "-blur", f"0x{SCALE * 1.5}", work / "shadows.png")
        layers = [canvas, work / "shadows.png", "-compose", "Over", "-composite"]
        for index, (number, light, body, rim) in enumerate(BALLS):
            ball = draw_ball(work, index, number, light, body, rim)
            left = px(FIRST_X + index * STEP - RADIUS)
            top = px(MIDDLE_Y + LIFT[index] - RADIUS)
            layers += [ball, "-geometry", f"+{left}+{top}", "-composite"]
        run(*layers, "-resize", f"{WIDTH}x{HEIGHT}!", "-strip", "PNG24:" + str(here / "logo.png"))


if __name__ == "__main__":
    main()
