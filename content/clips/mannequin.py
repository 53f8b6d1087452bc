"""The practice figure's motion: the smallest complete example of a controller."""
from motion import Clip, Controller


def controllers():
    idle = Clip(1.6, loop=True).sway("body", y=0.015, channel="move").sway("head", x=3, phase=0.2)
    idle.event(0, "CurrentAnimSet", "Idle")

    run = Clip(0.6, loop=True).turn("body", (0, 10, 0, 0)).sway("root", y=0.04, times=2, channel="move")
    run.sway("leg_l", x=45).sway("leg_r", x=-45).sway("arm_l", x=-40).sway("arm_r", x=40)
    run.event(0, "CurrentAnimSet", "Run")

    attack = Clip(0.8, loop=True).turn("arm_r", (0.35, -160, 0, 15), (0.5, -10, -30, 0, "in"))
    attack.turn("body", (0.35, -8, 25, 0), (0.5, 15, -25, 0, "in"))
    attack.event(0, "CurrentAnimSet", "Attack").event(0.5, "Attack")

    death = Clip(0.7).turn("root", (0.6, -90, 0, 0, "in")).move("root", (0.6, 0, 0.25, 0))

    controller = Controller("mannequin", Speed=1)
    controller.state("Idle", idle).state("Run", run).state("Attack", attack, speed="Speed").state("Death", death)
    controller.transition(["Idle", "Run"], "Attack", Attack_on=True)
    controller.transition("Attack", "Idle", after=1, Attack_on=False)
    controller.transition("Idle", "Run", Move_on=True).transition("Run", "Idle", Move_on=False)
    yield controller
