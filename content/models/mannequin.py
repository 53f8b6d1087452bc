"""A wooden practice figure: the smallest complete example of a model, which the view's tests draw too."""
from shapes import Model, ball, box, cone, cylinder, darker, dome, limb, slab

WOOD, IRON, INK = "#d9a566", "#b9c4d0", "#2a2233"


def models():
    model = Model("Mannequin", animator="mannequin", portrait=((0, 1.35, 0), 0.6))
    model.slot("cloth", "#3f7fd0")
    body = model.joint("body", (0, 0.55, 0))
    body.add(box(0.5, 0.55, 0.36, taper=1.15).at(y=0.27).slot("cloth"), box(0.54, 0.1, 0.4, darker(WOOD, 0.5)))

    head = body.joint("head", (0, 0.55, 0))
    head.add(box(0.66, 0.6, 0.6, WOOD, bevel=0.13).at(y=0.3), ball((0.05, 0.08, 0.03), INK).at(0.13, 0.3, 0.3).pair())
    head.add(dome(0.42, 0.3, IRON).at(y=0.44), part="hat/helmet")
    head.add((cylinder(0.55, 0.04) + cone(0.34, 0.55, sides=8)).at(y=0.52).slot("cloth"), part="hat/pointed")
    model.show("hat/helmet")

    for side, sign in (("l", -1), ("r", 1)):
        arm = body.joint(f"arm_{side}", (0.33 * sign, 0.46, 0))
        arm.add(limb((0, 0.04, 0), (0.05 * sign, -0.34, 0), 0.1, 0.08, WOOD))
        arm.joint(f"hand_{side}", (0.05 * sign, -0.4, 0)).add(ball(0.11, WOOD, 6, 4))
        leg = model.joint(f"leg_{side}", (0.14 * sign, 0.55, 0))
        leg.add(limb((0, 0, 0), (0, -0.42, 0), 0.11, 0.09, WOOD), box(0.2, 0.16, 0.3, INK).at(0, -0.47, 0.04))

    blade = slab([(-0.06, 0.1), (0.06, 0.1), (0.08, 0.75), (0, 0.9), (-0.08, 0.75)], 0.04, IRON)
    model.joints["hand_r"].add((blade + box(0.3, 0.06, 0.08, "#e8b53a").at(y=0.12)).turn(y=90).turn(x=70), part="sword")
    yield model
