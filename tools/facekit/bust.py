"""Writes content/care/facekit/bust.defs.svg: the bust every face level seats its customer in."""
import sys
from shapes import blob, blob_part, line, lock, mirror_pts as M

OUT = sys.argv[1]
P = []

def add(s):
    P.append(s)

# The skin: neck, shoulders and chest as one shape, so that the neck runs into the shoulders without a seam
add('<!-- The skin of neck, shoulders and chest in one piece, so the neck runs into the shoulders without a seam. It takes\n'
    '     skin-body; its outline shows along the neck and shoulders, the arms and clothes cover the rest. -->')
add('<path id="fkb-body" d="M810 1640C816 1760 816 1860 802 1936C790 1994 756 2030 698 2056C618 2092 520 2110 444 2148C384 2180 346 2232 344 2300C350 2370 460 2390 500 2440C476 2700 480 2940 540 3440H1380C1440 2940 1444 2700 1420 2440C1460 2390 1570 2370 1576 2300C1574 2232 1536 2180 1476 2148C1400 2110 1302 2092 1222 2056C1164 2030 1130 1994 1118 1936C1104 1860 1104 1760 1110 1640Z"/>')
add('<!-- Its form, clipped to it: the head\'s shadow under the jaw, the neck turning away from the light, the pit of the\n'
    '     throat and the collarbones, a glow on the lit shoulder and chest -->')
add('<clipPath id="fkb-in-body"><use href="#fkb-body"/></clipPath>')
add('<g id="fkb-body-form" clip-path="url(#fkb-in-body)">'
    '<circle r="100" fill="url(#fk-shade)" opacity=".7" transform="matrix(2 0 0 1.1 960 1690)"/>'
    '<circle r="100" fill="url(#fk-shade)" opacity=".4" transform="translate(1086 1900)rotate(-6)scale(.5 2.4)"/>'
    '<circle r="100" fill="url(#fk-shade)" opacity=".25" transform="translate(850 1900)rotate(6)scale(.3 2)"/>'
    '<circle r="100" fill="url(#fk-shade)" opacity=".45" transform="matrix(.5 0 0 .32 960 2140)"/>'
    '<path d="M700 2118C780 2102 864 2112 920 2140C866 2126 786 2122 704 2134ZM1220 2118C1140 2102 1056 2112 1000 2140C1054 2126 1134 2122 1216 2134Z" fill="#B86A58" opacity=".4"/>'
    '<path d="M720 2100C790 2090 860 2096 910 2118" fill="none" stroke="#FFF" stroke-width="10" opacity=".3"/>'
    '<circle r="100" fill="url(#fk-glow)" opacity=".35" transform="translate(720 2150)rotate(-10)scale(1.1 .42)"/>'
    '<circle r="100" fill="url(#fk-glow)" opacity=".3" transform="matrix(.5 0 0 1.6 880 1880)"/>'
    '<circle r="100" fill="url(#fk-shade)" opacity=".3" transform="translate(1250 2170)rotate(10)scale(1.1 .5)"/>'
    '</g>')

# The arm, left as seen: hanging from the shoulder, bent a little at the elbow, the hand resting on the table
outer = [(560, 2150), (440, 2156), (356, 2220), (322, 2340), (312, 2500), (318, 2660), (334, 2800), (370, 2912), (440, 2994), (530, 3080), (600, 3156)]
inner = [(660, 3070), (590, 2996), (528, 2926), (494, 2846), (488, 2720), (500, 2600), (520, 2480), (540, 2360)]
arm = blob(outer + inner)
add('<!-- Its outline runs down the outside and up the inside to the armpit, never across the shoulder, so the arm\n'
    '     joins the shoulder without a seam. -->')
add('<!-- The arm, left as seen (mirror it for the right): from the shoulder\'s cap down to a bend at the elbow by her side,\n'
    '     the forearm laid forward so the hand rests on the dressing table, fingers curled over towards the middle.\n'
    '     Skin-body; the shades are fixed warm tones. Sleeves of every length are cut to it (fkb-sleeve-...). Outfits\n'
    '     draw the arms again after the bodice, since forearm and hand lie in front of the clothes. -->')
add(f'<path id="fkb-arm-shape" d="{arm}"/>')
hand_shape = blob([(600, 3070), (664, 3058), (724, 3098), (772, 3150), (800, 3214), (806, 3270), (790, 3318), (758, 3342), (722, 3344), (690, 3326), (670, 3290), (640, 3236), (600, 3186), (582, 3130)])
hand = [f'<path d="{hand_shape}" stroke-width="5"/>']
hand.append('<path d="M704 3250C716 3280 720 3306 716 3334M738 3236C752 3270 758 3300 754 3336M768 3216C782 3248 790 3276 788 3312" fill="none" stroke="#B9745E" stroke-width="5" opacity=".75"/>')
hand.append('<path d="M692 3236c24-6 52-18 76-36" fill="none" stroke="#B9745E" stroke-width="4" opacity=".45"/>')
thumb = blob([(676, 3096), (724, 3098), (772, 3122), (806, 3150), (816, 3176), (796, 3188), (760, 3176), (716, 3156), (684, 3134)])
hand.append(f'<path d="{thumb}" stroke-width="5"/>')
hand.append('<g stroke="none"><ellipse cx="800" cy="3168" rx="13" ry="9" fill="#FFF" opacity=".45" transform="rotate(30 800 3168)"/>'
            '<circle r="100" fill="url(#fk-glow)" opacity=".45" transform="translate(680 3150)rotate(40)scale(.6 .3)"/>'
            '<circle r="100" fill="url(#fk-shade)" opacity=".3" transform="translate(730 3300)rotate(20)scale(.6 .3)"/></g>')
# the wrist: skin over the seam where the hand meets the arm, inside both outlines
hand.append('<ellipse cx="612" cy="3118" rx="26" ry="48" transform="rotate(40 612 3118)" style="stroke:none"/>')
add('<g id="fkb-hand-rest">' + "".join(hand) + '</g>')
ring = outer + inner
edge = blob_part(ring, 1, len(outer) - 1) + blob_part(ring, len(outer), len(ring) - 1)
add(f'<path id="fkb-arm-edge" d="{edge}"/>')
add('<g id="fkb-arm"><use href="#fkb-arm-shape" style="stroke:none"/><use href="#fkb-arm-edge" style="fill:none" stroke-width="6"/>'
    '<clipPath id="fkb-in-arm"><use href="#fkb-arm-shape"/></clipPath><g clip-path="url(#fkb-in-arm)" stroke="none">'
    '<circle r="100" fill="url(#fk-glow)" opacity=".4" transform="translate(372 2620)rotate(-2)scale(.5 2.3)"/>'
    '<circle r="100" fill="url(#fk-shade)" opacity=".45" transform="translate(520 2620)rotate(2)scale(.5 3.4)"/>'
    '<circle r="100" fill="url(#fk-shade)" opacity=".35" transform="translate(560 3060)rotate(-48)scale(.36 1.6)"/>'
    '<circle r="100" fill="url(#fk-glow)" opacity=".3" transform="translate(520 2990)rotate(-48)scale(.24 1.4)"/>'
    '<path d="M490 2850c-10 20-24 30-44 34" fill="none" stroke="#C07A64" stroke-width="5" opacity=".55"/>'
    '</g><use href="#fkb-hand-rest"/></g>')
add('<g id="fkb-arms"><use href="#fkb-arm"/><use href="#fkb-arm" transform="matrix(-1 0 0 1 1920 0)"/></g>')

# Clothes: a bodice cut to the body, and sleeves cut to the arm
add('<!-- Clothes are cut to these. The bodice covers the chest from a plain round neckline down past the table; necklines\n'
    '     are masks or shapes drawn over it. Sleeves: cap (over the shoulder), short (to mid upper arm), puff, elbow and\n'
    '     long (to the wrist, leaving the hand). Fill them with cloth; fkb-folds-... lay the cloth\'s own shade. -->')
add('<path id="fkb-bodice" d="M960 2150C890 2150 830 2110 790 2030C720 2064 620 2090 530 2116C450 2140 392 2180 384 2250C390 2330 470 2380 500 2450C482 2700 484 2950 504 3200C506 3300 508 3380 510 3440H1410C1412 3380 1414 3300 1416 3200C1436 2950 1438 2700 1420 2450C1450 2380 1530 2330 1536 2250C1528 2180 1470 2140 1390 2116C1300 2090 1200 2064 1130 2030C1090 2110 1030 2150 960 2150Z"/>')
long_sleeve = blob([(590, 2116), (450, 2140), (360, 2200), (312, 2320), (300, 2500), (304, 2660), (318, 2806), (354, 2926), (430, 3010), (520, 3096), (590, 3166), (624, 3130), (656, 3080), (640, 3050), (584, 2980), (524, 2910), (494, 2840), (492, 2720), (506, 2600), (530, 2480), (556, 2340), (596, 2220)])
add(f'<path id="fkb-sleeve-long" d="{long_sleeve}"/>')
add('<path id="fkb-cuff-long" d="M546 3122C582 3110 620 3078 636 3040L672 3074C656 3114 622 3150 584 3170Z"/>')
elbow_sleeve = blob([(570, 2120), (440, 2130), (346, 2200), (304, 2340), (292, 2500), (296, 2660), (312, 2820), (350, 2930), (420, 2900), (510, 2860), (496, 2720), (506, 2600), (530, 2480), (556, 2340), (596, 2220)])
add(f'<path id="fkb-sleeve-elbow" d="{elbow_sleeve}"/>')
short_sleeve = blob([(580, 2120), (440, 2128), (340, 2200), (296, 2330), (286, 2480), (300, 2560), (400, 2590), (520, 2560), (540, 2420), (570, 2300), (610, 2200)])
add(f'<path id="fkb-sleeve-short" d="{short_sleeve}"/>')
puff_sleeve = blob([(590, 2110), (430, 2110), (300, 2190), (250, 2330), (256, 2470), (300, 2560), (410, 2600), (530, 2566), (580, 2440), (600, 2300), (620, 2200)])
add(f'<path id="fkb-sleeve-puff" d="{puff_sleeve}"/>')
cap_sleeve = blob([(600, 2110), (440, 2120), (340, 2190), (304, 2300), (330, 2370), (440, 2380), (540, 2330), (600, 2240)])
add(f'<path id="fkb-sleeve-cap" d="{cap_sleeve}"/>')
add('<!-- Folds: where cloth gathers under the arm and at the elbow, and hangs from the bust; fill with cloth-deep -->')
add('<g id="fkb-folds-bodice"><path d="M560 2460c20 200 10 460 0 760-30-260-34-520 0-760zM1360 2460c-20 200-10 460 0 760 30-260 34-520 0-760z" opacity=".5"/>'
    '<path d="M760 2560c-30 220-20 520 10 860h-36c-26-320-20-620 26-860zM1160 2560c30 220 20 520-10 860h36c26-320 20-620-26-860z" opacity=".3"/>'
    '<path d="M720 2450c80 30 160 44 240 44s160-14 240-44c-70 50-150 70-240 70s-170-20-240-70z" opacity=".12"/></g>')
add('<g id="fkb-folds-sleeve"><path d="M500 2260c-20 120-20 260 0 400-46-130-46-270 0-400z" opacity=".45"/>'
    '<path d="M330 2820c50 10 110 6 160-14c-46 36-110 44-160 14zM356 2890c40 4 86-4 130-24c-36 34-90 44-130 24z" opacity=".35"/>'
    '<path d="M430 2990c40 40 90 80 140 110c-60-20-110-60-140-110z" opacity=".35"/></g>')
add('<g id="fkb-glow-bodice"><circle r="100" fill="url(#fk-glow)" opacity=".35" transform="matrix(2.2 0 0 3 760 2620)"/><circle r="100" fill="url(#fk-glow)" opacity=".3" transform="matrix(.9 0 0 2.6 400 2500)"/></g>')

with open(OUT, "w") as o:
    o.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1920 3440" stroke-linecap="round" stroke-linejoin="round">\n')
    o.write("<title>Face kit: the bust, seated at the dressing table</title>\n")
    o.write("<!-- Drawn in the face frame (docs/faces.md) below the kit's heads: the neck rises to y 1640 under the chin, the\n"
            "     shoulders sit at y 2150 and the hands rest on the table, whose top edge is at y 3370 in the care levels.\n"
            "     Skin parts take skin-body; the arm is the left one as seen. -->\n<defs>\n")
    o.write("\n".join(P))
    o.write("\n</defs>\n</svg>\n")
