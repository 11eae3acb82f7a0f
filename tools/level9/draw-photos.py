#!/usr/bin/env python3
# Draws the colour level's sixteen reference photos into content/care/level09/photos.svg, each a 10 x 7.5 unit
# sprite full of colours to pick. Run by hand after a change and commit both this program and the sheet.
import math, os, random, sys
W,H=1000,750
out=[]
def photo(i, body, defs=""):
    x0=(i%4)*1100; y0=(i//4)*850
    out.append(f'<g id="Level9_Photo_{i}" data-frame="{x0} {y0} {W} {H}"><defs><clipPath id="clip{i}"><rect width="{W}" height="{H}"/></clipPath>{defs}</defs><g clip-path="url(#clip{i})" transform="translate({x0} {y0})">{body}</g></g>')

# 0 flower meadow
r=random.Random(1)
b=['<rect width="1000" height="750" fill="url(#sky0)"/>',
   '<path d="M0 330 Q250 250 520 320 T1000 300 V750 H0Z" fill="#8fcf6a"/>',
   '<path d="M0 420 Q300 360 600 430 T1000 410 V750 H0Z" fill="#5fae45"/>',
   '<circle cx="830" cy="120" r="70" fill="#fff3a8"/><circle cx="830" cy="120" r="52" fill="#ffe45c"/>']
for c in [(160,110,1.0),(420,80,0.8),(650,150,0.9)]:
    x,y,s=c; b.append(f'<g fill="#ffffff" opacity="0.95"><ellipse cx="{x}" cy="{y}" rx="{70*s}" ry="{30*s}"/><ellipse cx="{x+40*s}" cy="{y-18*s}" rx="{45*s}" ry="{32*s}"/><ellipse cx="{x-35*s}" cy="{y-10*s}" rx="{35*s}" ry="{25*s}"/></g>')
petals=["#e8283c","#ff7aa8","#ffd21f","#9b4fd6","#ff8a1e","#ffffff","#3f7fe8"]
fl=[]
for k in range(70):
    y=r.uniform(380,760); x=r.uniform(-20,1020); s=0.5+(y-380)/380*1.1
    fl.append((y,x,s,r.choice(petals),r.random()))
for y,x,s,col,t in sorted(fl):
    b.append(f'<path d="M{x:.0f} {y:.0f} q{6*s:.1f} {60*s:.1f} {-4*s:.1f} {120*s:.1f}" stroke="#2f7d2f" stroke-width="{5*s:.1f}" fill="none"/>')
    b.append(f'<ellipse cx="{x+14*s:.0f}" cy="{y+50*s:.0f}" rx="{16*s:.1f}" ry="{6*s:.1f}" fill="#3c9a3a" transform="rotate(-30 {x+14*s:.0f} {y+50*s:.0f})"/>')
    if t<0.5:
        g=[f'<ellipse cx="{x:.0f}" cy="{y-20*s:.0f}" rx="{9*s:.1f}" ry="{22*s:.1f}" fill="{col}" transform="rotate({a} {x:.0f} {y:.0f})"/>' for a in range(0,360,45)]
        b+=g; b.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{10*s:.1f}" fill="#ffb300"/><circle cx="{x-3*s:.0f}" cy="{y-3*s:.0f}" r="{4*s:.1f}" fill="#ffe27a"/>')
    else:
        b.append(f'<path d="M{x-20*s:.0f} {y-30*s:.0f} L{x-10*s:.0f} {y-12*s:.0f} L{x:.0f} {y-34*s:.0f} L{x+10*s:.0f} {y-12*s:.0f} L{x+20*s:.0f} {y-30*s:.0f} Q{x+22*s:.0f} {y+8*s:.0f} {x:.0f} {y+8*s:.0f} Q{x-22*s:.0f} {y+8*s:.0f} {x-20*s:.0f} {y-30*s:.0f}Z" fill="{col}"/>')
        b.append(f'<path d="M{x-8*s:.0f} {y-10*s:.0f} Q{x:.0f} {y+4*s:.0f} {x+10*s:.0f} {y-14*s:.0f}" stroke="#ffffff" stroke-opacity="0.35" stroke-width="{4*s:.1f}" fill="none"/>')
photo(0,"".join(b),'<linearGradient id="sky0" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5fb6f0"/><stop offset="0.5" stop-color="#bfe6ff"/></linearGradient>')

# 1 sweets: macaron towers and lollipops
b=['<rect width="1000" height="750" fill="#fbe3ec"/>','<rect y="520" width="1000" height="230" fill="#f6c0d2"/>',
   '<rect y="520" width="1000" height="14" fill="#ffffff" opacity="0.6"/>']
for k in range(0,1000,80): b.append(f'<rect x="{k}" y="0" width="40" height="520" fill="#ffffff" opacity="0.35"/>')
macs=[("#ff8fb3","#e0557f"),("#9fe6c4","#58b98c"),("#fff07a","#e3c43a"),("#c6a4ff","#8e66d9"),("#8a5a3c","#5e3a24"),("#ffb27a","#e07a3a"),("#7fd0ff","#3d9ad6")]
def macaron(x,y,s,c):
    top,dark=c
    return (f'<ellipse cx="{x}" cy="{y+18*s}" rx="{62*s}" ry="{22*s}" fill="{dark}"/>'
            f'<rect x="{x-58*s}" y="{y-4*s}" width="{116*s}" height="{16*s}" rx="{6*s}" fill="#fff8ee"/>'
            f'<ellipse cx="{x}" cy="{y-10*s}" rx="{62*s}" ry="{24*s}" fill="{top}"/>'
            f'<ellipse cx="{x-20*s}" cy="{y-18*s}" rx="{22*s}" ry="{7*s}" fill="#ffffff" opacity="0.45"/>')
r=random.Random(3)
for tx,base in [(200,600),(480,640),(780,610)]:
    for lvl in range(5):
        b.append(macaron(tx+r.uniform(-6,6),base-lvl*58,1.0-lvl*0.04,macs[(tx//100+lvl)%len(macs)]))
for x,y,c1,c2 in [(90,300,"#ff3d6e","#ffe066"),(360,230,"#35c2ff","#ffffff"),(640,260,"#8cff5a","#ff4fd8"),(910,300,"#ff9a2e","#7a3dff")]:
    b.append(f'<rect x="{x-5}" y="{y}" width="10" height="330" rx="5" fill="#fffdf6"/>')
    b.append(f'<circle cx="{x}" cy="{y}" r="70" fill="{c1}"/>')
    for a in range(0,360,60): b.append(f'<path d="M{x} {y} L{x+70*math.cos(math.radians(a)):.0f} {y+70*math.sin(math.radians(a)):.0f} A70 70 0 0 1 {x+70*math.cos(math.radians(a+30)):.0f} {y+70*math.sin(math.radians(a+30)):.0f}Z" fill="{c2}"/>')
    b.append(f'<circle cx="{x}" cy="{y}" r="70" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="6"/><ellipse cx="{x-25}" cy="{y-30}" rx="18" ry="9" fill="#ffffff" opacity="0.6"/>')
for k in range(26):
    x=r.uniform(20,980); y=r.uniform(560,740); c=r.choice(["#ff3d6e","#35c2ff","#ffe066","#8cff5a","#c6a4ff","#ffffff"])
    b.append(f'<rect x="{x:.0f}" y="{y:.0f}" width="18" height="7" rx="3.5" fill="{c}" transform="rotate({r.uniform(0,180):.0f} {x:.0f} {y:.0f})"/>')
photo(1,"".join(b))

# 2 sunset over the sea
b=['<rect width="1000" height="750" fill="url(#sky2)"/>','<circle cx="520" cy="400" r="110" fill="#ffd25a"/><circle cx="520" cy="400" r="85" fill="#fff0a0"/>',
   '<rect y="420" width="1000" height="330" fill="url(#sea2)"/>']
for k in range(14):
    y=440+k*22; w=260-k*6
    b.append(f'<rect x="{520-w/2+ (k%3-1)*20:.0f}" y="{y}" width="{w}" height="7" rx="3.5" fill="#ffd86b" opacity="{0.85-k*0.05:.2f}"/>')
for cx,cy,s,c in [(180,180,1.2,"#ff8a7a"),(800,140,1.0,"#ff9f80"),(380,90,0.8,"#c86fb5"),(690,260,0.9,"#ff6f7f")]:
    b.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{120*s}" ry="{22*s}" fill="{c}" opacity="0.9"/><ellipse cx="{cx+50*s}" cy="{cy-14*s}" rx="{60*s}" ry="{18*s}" fill="{c}" opacity="0.9"/>')
b.append('<path d="M0 560 Q120 520 260 560 L260 750 H0Z" fill="#3a1f4a"/><path d="M760 570 Q880 530 1000 545 V750 H760Z" fill="#3a1f4a"/>')
b.append('<path d="M120 560 Q112 430 150 330" stroke="#2a1438" stroke-width="16" fill="none"/>')
for a in [-160,-120,-70,-20,20]:
    b.append(f'<path d="M150 330 q{90*math.cos(math.radians(a)):.0f} {40*math.sin(math.radians(a))-10:.0f} {150*math.cos(math.radians(a)):.0f} {70+60*math.sin(math.radians(a)):.0f}" stroke="#2a1438" stroke-width="22" stroke-linecap="round" fill="none"/>')
for x,y in [(330,220),(360,205),(395,228)]: b.append(f'<path d="M{x-14} {y} q7 -9 14 0 q7 -9 14 0" stroke="#4a2450" stroke-width="4" fill="none"/>')
photo(2,"".join(b),'<linearGradient id="sky2" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3b2a7a"/><stop offset="0.35" stop-color="#b54a9a"/><stop offset="0.7" stop-color="#ff7a4a"/><stop offset="1" stop-color="#ffc255"/></linearGradient><linearGradient id="sea2" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#c9577d"/><stop offset="1" stop-color="#2b2f7a"/></linearGradient>')

# 3 fruit on a checked cloth
b=['<rect width="1000" height="750" fill="#fff6df"/>']
for yy in range(380,760,60):
    for xx in range(0,1000,60):
        if (xx//60+yy//60)%2==0: b.append(f'<rect x="{xx}" y="{yy}" width="60" height="60" fill="#e8474f"/>')
b.append('<rect y="380" width="1000" height="370" fill="#ffffff" opacity="0.15"/>')
b.append('<ellipse cx="500" cy="560" rx="360" ry="90" fill="#6fb7e8"/><path d="M150 520 Q500 760 850 520 Z" fill="#3f8fce"/>')
def fruit(x,y,rad,col,shade,leaf=True):
    s=f'<circle cx="{x}" cy="{y}" r="{rad}" fill="{col}"/><circle cx="{x+rad*0.25:.0f}" cy="{y+rad*0.25:.0f}" r="{rad*0.8:.0f}" fill="{shade}" opacity="0.35"/><ellipse cx="{x-rad*0.35:.0f}" cy="{y-rad*0.4:.0f}" rx="{rad*0.28:.0f}" ry="{rad*0.16:.0f}" fill="#ffffff" opacity="0.55"/>'
    if leaf: s+=f'<ellipse cx="{x+rad*0.25:.0f}" cy="{y-rad*1.02:.0f}" rx="{rad*0.32:.0f}" ry="{rad*0.13:.0f}" fill="#3fa33a" transform="rotate(-25 {x+rad*0.25:.0f} {y-rad*1.02:.0f})"/>'
    return s
b.append('<path d="M300 470 Q420 300 600 360 Q520 380 430 470Z" fill="#ffd93a"/><path d="M320 470 Q440 330 590 365" stroke="#c9a21a" stroke-width="6" fill="none"/>')
for gx,gy in [(640,400),(670,440),(610,440),(700,480),(640,480),(580,480),(670,520),(610,520)]:
    b.append(f'<circle cx="{gx}" cy="{gy}" r="30" fill="#7b3fb8"/><circle cx="{gx-9}" cy="{gy-10}" r="8" fill="#c9a0ff" opacity="0.6"/>')
for x,y,rad,c,sh in [(260,470,80,"#ff8c1a","#c2540a"),(400,490,78,"#d9223a","#7a0a1c"),(520,470,70,"#9fd83a","#4c8a16"),(760,470,76,"#ff8c1a","#c2540a"),(850,500,60,"#ffe23a","#c9a21a")]:
    b.append(fruit(x,y,rad,c,sh))
for x,y in [(140,620),(880,640)]:
    b.append(f'<circle cx="{x}" cy="{y}" r="62" fill="#7a5a2a"/><circle cx="{x}" cy="{y}" r="54" fill="#8fd14a"/><circle cx="{x}" cy="{y}" r="20" fill="#e9f5c0"/>')
    for a in range(0,360,30): b.append(f'<circle cx="{x+34*math.cos(math.radians(a)):.0f}" cy="{y+34*math.sin(math.radians(a)):.0f}" r="4" fill="#222"/>')
b.append('<path d="M470 650 q40 -60 80 0 q-40 40 -80 0Z" fill="#ff4f6e"/>')
for k in range(8): b.append(f'<circle cx="{485+k*8}" cy="{640+(k%2)*10}" r="2.5" fill="#fff3a0"/>')
b.append('<path d="M0 0 H1000 V70 H0Z" fill="#a6dcc9"/>')
photo(3,"".join(b))


out2=[]
# 4 shop window: striped awning, shelves of hats and dresses
b=['<rect width="1000" height="750" fill="#f3d9b8"/>','<rect x="60" y="150" width="880" height="560" fill="#cfeaf5"/>',
   '<rect x="60" y="150" width="880" height="560" fill="none" stroke="#6b3f2a" stroke-width="22"/>']
for k in range(12):
    b.append(f'<path d="M{k*84} 0 H{k*84+84} V120 Q{k*84+42} 170 {k*84} 120Z" fill="{["#e8404f","#ffffff"][k%2]}"/>')
b.append('<rect y="0" width="1000" height="22" fill="#8c2a34"/>')
for sy in (400,640): b.append(f'<rect x="71" y="{sy}" width="858" height="16" fill="#b07a4a"/>')
dress=[("#ff6fa0",200),("#4fb3ff",390),("#ffd23f",580),("#8de06a",770)]
for c,x in dress:
    b.append(f'<path d="M{x-30} 190 L{x+30} 190 L{x+45} 260 L{x+85} 390 L{x-85} 390 L{x-45} 260Z" fill="{c}"/><rect x="{x-45}" y="250" width="90" height="14" fill="#ffffff" opacity="0.7"/><path d="M{x} 170 v20" stroke="#555" stroke-width="4"/>')
for c,cb,x in [("#9b59d0","#ffe066",170),("#ff8c3a","#3fb6a8",390),("#e8404f","#ffffff",610),("#2e6fd9","#ff9fc0",830)]:
    b.append(f'<ellipse cx="{x}" cy="630" rx="95" ry="22" fill="{c}"/><path d="M{x-55} 630 Q{x-55} 540 {x} 540 Q{x+55} 540 {x+55} 630Z" fill="{c}"/><rect x="{x-55}" y="600" width="110" height="18" fill="{cb}"/>')
b.append('<path d="M60 150 L300 710 L420 710 L180 150Z" fill="#ffffff" opacity="0.18"/>')
out2.append((4,"".join(b),""))
# 5 balloons over a town
r=random.Random(5)
b=['<rect width="1000" height="750" fill="url(#sky5)"/>']
for x,w,h,c in [(0,160,260,"#f28b82"),(150,140,330,"#fbbc04"),(280,170,240,"#a7d8a0"),(440,150,300,"#8ab4f8"),(580,180,220,"#d7aefb"),(750,130,310,"#f6aea9"),(870,140,250,"#fdd663")]:
    b.append(f'<rect x="{x}" y="{750-h}" width="{w}" height="{h}" fill="{c}"/><path d="M{x-10} {750-h} L{x+w/2} {720-h-40} L{x+w+10} {750-h}Z" fill="#8c4a3a"/>')
    for wy in range(760-h+30,740,60):
        for wx in range(x+20,x+w-30,45): b.append(f'<rect x="{wx}" y="{wy}" width="24" height="30" fill="#fff7d6"/>')
cols=["#ff3b5c","#ffb400","#2ec27e","#3d8bff","#a64dff","#ff7ab8","#00c2d1","#ff7a1a"]
for k in range(16):
    x=r.uniform(60,940); y=r.uniform(90,380); s=r.uniform(0.6,1.2); c=cols[k%len(cols)]
    b.append(f'<path d="M{x:.0f} {y+60*s:.0f} q-10 60 8 130" stroke="#666" stroke-width="2" fill="none"/><ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{45*s:.0f}" ry="{58*s:.0f}" fill="{c}"/><path d="M{x-6*s:.0f} {y+58*s:.0f} h{12*s:.0f} l{-6*s:.0f} {10*s:.0f}Z" fill="{c}"/><ellipse cx="{x-16*s:.0f}" cy="{y-22*s:.0f}" rx="{10*s:.0f}" ry="{18*s:.0f}" fill="#ffffff" opacity="0.5"/>')
out2.append((5,"".join(b),'<linearGradient id="sky5" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7ec8ff"/><stop offset="1" stop-color="#e6f6ff"/></linearGradient>'))
# 6 coral reef
r=random.Random(6)
b=['<rect width="1000" height="750" fill="url(#sea6)"/>','<path d="M0 620 Q250 580 500 630 T1000 610 V750 H0Z" fill="#f2d49b"/>']
for k in range(7): b.append(f'<path d="M{120+k*140} 0 L{60+k*140} 750 L{100+k*140} 750 L{160+k*140} 0Z" fill="#ffffff" opacity="0.07"/>')
for x,c in [(110,"#ff5d8f"),(300,"#ff9f1c"),(520,"#b388ff"),(720,"#ff5d5d"),(900,"#ffd166")]:
    for a in (-40,-15,10,35):
        b.append(f'<path d="M{x} 650 q{a*0.6:.0f} -80 {a*2:.0f} -170" stroke="{c}" stroke-width="26" stroke-linecap="round" fill="none"/>')
for x,y,c in [(210,560,"#3ddc97"),(620,570,"#2ec4b6"),(420,590,"#06d6a0")]:
    for k in range(5): b.append(f'<path d="M{x+k*14} 640 q{-20+k*10} -60 {k*6} -{110+k*12}" stroke="{c}" stroke-width="10" fill="none" stroke-linecap="round"/>')
for x,y,s,c,st in [(250,220,1.2,"#ff8c1a","#ffffff"),(640,160,1.0,"#ffe03a","#2b2b8a"),(780,330,0.9,"#3a86ff","#ffd60a"),(420,360,0.8,"#ff4fa3","#ffffff")]:
    b.append(f'<g transform="translate({x} {y}) scale({s})"><path d="M60 0 L100 -35 L100 35Z" fill="{c}"/><ellipse cx="0" cy="0" rx="75" ry="45" fill="{c}"/><rect x="-12" y="-44" width="16" height="88" fill="{st}"/><rect x="30" y="-36" width="12" height="72" fill="{st}"/><circle cx="-45" cy="-10" r="9" fill="#fff"/><circle cx="-47" cy="-10" r="5" fill="#222"/></g>')
for k in range(18):
    x=r.uniform(0,1000); y=r.uniform(0,500); rr=r.uniform(5,14)
    b.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{rr:.0f}" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="3"/>')
b.append('<path d="M820 640 l25 -60 l25 60 l-25 -15Z" fill="#ff6b6b"/><circle cx="60" cy="660" r="26" fill="#ffadad"/>')
out2.append((6,"".join(b),'<linearGradient id="sea6" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3fd0e8"/><stop offset="1" stop-color="#0b5fa5"/></linearGradient>'))
# 7 crayons and paint pots on paper
b=['<rect width="1000" height="750" fill="#fffaf0"/>']
for k in range(0,750,38): b.append(f'<rect y="{k}" width="1000" height="2" fill="#d6e6f5"/>')
cray=["#e63946","#f77f00","#fcbf49","#80b918","#2a9d8f","#118ab2","#4361ee","#7209b7","#f15bb5","#8d5524","#212529","#adb5bd"]
for k,c in enumerate(cray):
    x=60+k*75
    b.append(f'<path d="M{x} 340 L{x+25} 270 L{x+50} 340Z" fill="{c}"/><rect x="{x}" y="340" width="50" height="260" rx="6" fill="{c}"/><rect x="{x}" y="380" width="50" height="36" fill="#000" opacity="0.18"/><rect x="{x}" y="520" width="50" height="36" fill="#000" opacity="0.18"/><rect x="{x+8}" y="350" width="10" height="240" fill="#fff" opacity="0.3"/>')
for x,c in [(150,"#ff3b6b"),(400,"#ffd23f"),(650,"#3ec1d3"),(880,"#8f5bff")]:
    b.append(f'<ellipse cx="{x}" cy="700" rx="95" ry="34" fill="#e9e4da"/><ellipse cx="{x}" cy="690" rx="80" ry="24" fill="{c}"/><ellipse cx="{x-25}" cy="684" rx="22" ry="6" fill="#fff" opacity="0.5"/>')
for x,y,c in [(120,120,"#e63946"),(300,90,"#fcbf49"),(520,140,"#2a9d8f"),(760,100,"#4361ee"),(900,170,"#f15bb5")]:
    b.append(f'<path d="M{x-60} {y} q30 -50 60 0 t60 0" stroke="{c}" stroke-width="18" fill="none" stroke-linecap="round"/>')
out2.append((7,"".join(b),""))
for i,body,defs in out2: photo(i,body,defs)

out3=[]
# 8 ice-cream cones
b=['<rect width="1000" height="750" fill="#d8f3ef"/>','<rect y="560" width="1000" height="190" fill="#ffcfe0"/>']
for k in range(0,1000,100): b.append(f'<circle cx="{k+50}" cy="60" r="22" fill="#ffffff" opacity="0.6"/><circle cx="{k}" cy="200" r="14" fill="#ffffff" opacity="0.5"/>')
scoops=[["#ffb3c7","#fff1b8","#8b5a3c"],["#b8f2c7","#ffd1f0"],["#c9b3ff","#ffe08a","#ff8fa3"],["#ffe6a7","#7ed0ff"],["#ff6b6b","#ffffff","#6bd1a4"]]
for k,st in enumerate(scoops):
    x=110+k*195; base=620
    b.append(f'<path d="M{x-55} {base-170} L{x+55} {base-170} L{x} {base}Z" fill="#e6a85a"/>')
    for j in range(4): b.append(f'<path d="M{x-48+j*28} {base-170} L{x-8+j*6} {base-40}" stroke="#b97a35" stroke-width="4"/>')
    for j,c in enumerate(st):
        y=base-200-j*70
        b.append(f'<circle cx="{x}" cy="{y}" r="{62-j*6}" fill="{c}"/><path d="M{x-60+j*6} {y+15} q15 20 30 0 q15 20 30 0 q15 20 30 0 q15 20 30 0" fill="{c}"/><ellipse cx="{x-20}" cy="{y-25}" rx="16" ry="9" fill="#fff" opacity="0.55"/>')
    b.append(f'<circle cx="{x+8}" cy="{base-200-len(st)*70+30}" r="14" fill="#e0142d"/><path d="M{x+8} {base-200-len(st)*70+17} q8 -20 22 -24" stroke="#3b7a2a" stroke-width="3" fill="none"/>')
out3.append((8,"".join(b),""))
# 9 autumn park
r=random.Random(9)
b=['<rect width="1000" height="750" fill="url(#sky9)"/>','<rect y="470" width="1000" height="280" fill="#c9a15a"/>','<path d="M420 750 Q500 600 560 470 H620 Q600 600 640 750Z" fill="#e9d7b0"/>']
for x,h,c in [(140,300,"#e85d04"),(380,260,"#ffba08"),(760,320,"#d00000"),(920,240,"#f48c06")]:
    b.append(f'<rect x="{x-14}" y="{470-h*0.3:.0f}" width="28" height="{h*0.3+60:.0f}" fill="#6b3e26"/>')
    for k in range(9): b.append(f'<circle cx="{x+r.uniform(-110,110):.0f}" cy="{470-h+r.uniform(0,180):.0f}" r="{r.uniform(55,85):.0f}" fill="{c}" opacity="0.95"/>')
for k in range(60):
    x=r.uniform(0,1000); y=r.uniform(480,750); c=r.choice(["#e85d04","#ffba08","#d00000","#9d0208","#f48c06","#6a994e"])
    b.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="14" ry="7" fill="{c}" transform="rotate({r.uniform(0,180):.0f} {x:.0f} {y:.0f})"/>')
b.append('<rect x="200" y="560" width="200" height="16" rx="6" fill="#2d6a4f"/><rect x="200" y="520" width="200" height="14" rx="6" fill="#2d6a4f"/><rect x="215" y="576" width="12" height="50" fill="#1b4332"/><rect x="373" y="576" width="12" height="50" fill="#1b4332"/>')
out3.append((9,"".join(b),'<linearGradient id="sky9" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8ecae6"/><stop offset="1" stop-color="#ffe8c2"/></linearGradient>'))
# 10 butterflies among blossoms
r=random.Random(10)
b=['<rect width="1000" height="750" fill="#eaf8e0"/>']
for k in range(14):
    x=r.uniform(0,1000); y=r.uniform(0,750); c=r.choice(["#ffc8dd","#ffafcc","#bde0fe","#fff1a8"])
    for a in range(0,360,72): b.append(f'<circle cx="{x+28*math.cos(math.radians(a)):.0f}" cy="{y+28*math.sin(math.radians(a)):.0f}" r="24" fill="{c}"/>')
    b.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="14" fill="#ffd166"/>')
for x,y,s,c1,c2 in [(220,220,1.2,"#ff5d8f","#ffd166"),(640,180,1.0,"#3a86ff","#8ecae6"),(460,470,1.1,"#ff9f1c","#ffbf69"),(820,470,0.9,"#8338ec","#ff70a6"),(180,560,0.8,"#06d6a0","#fff3b0")]:
    b.append(f'<g transform="translate({x} {y}) scale({s})"><ellipse cx="-50" cy="-30" rx="55" ry="42" fill="{c1}" transform="rotate(-25 -50 -30)"/><ellipse cx="50" cy="-30" rx="55" ry="42" fill="{c1}" transform="rotate(25 50 -30)"/><ellipse cx="-38" cy="35" rx="34" ry="28" fill="{c2}"/><ellipse cx="38" cy="35" rx="34" ry="28" fill="{c2}"/><circle cx="-55" cy="-35" r="14" fill="#ffffff" opacity="0.7"/><circle cx="55" cy="-35" r="14" fill="#ffffff" opacity="0.7"/><rect x="-7" y="-50" width="14" height="110" rx="7" fill="#3d2b1f"/><path d="M-3 -48 q-14 -30 -28 -34 M3 -48 q14 -30 28 -34" stroke="#3d2b1f" stroke-width="4" fill="none"/></g>')
out3.append((10,"".join(b),""))
# 11 vegetable market stall
b=['<rect width="1000" height="750" fill="#fdf0d5"/>']
for k in range(10): b.append(f'<path d="M{k*100} 0 H{k*100+100} V110 Q{k*100+50} 150 {k*100} 110Z" fill="{["#2a9d8f","#f1faee"][k%2]}"/>')
for i,(c,sh) in enumerate([("#e63946","#9b2226"),("#f77f00","#c05a00"),("#80b918","#4f772d"),("#7b2cbf","#4a148c"),("#ffd60a","#c9a100")]):
    x=20+i*195
    b.append(f'<rect x="{x}" y="420" width="180" height="300" fill="#a0522d"/><rect x="{x}" y="420" width="180" height="20" fill="#7a3b1d"/>')
    for k in range(3):
        for j in range(3):
            cx=x+35+j*55; cy=400-k*40+(j%2)*10
            b.append(f'<circle cx="{cx}" cy="{cy}" r="30" fill="{c}"/><circle cx="{cx+8}" cy="{cy+8}" r="22" fill="{sh}" opacity="0.35"/><ellipse cx="{cx-10}" cy="{cy-12}" rx="9" ry="5" fill="#fff" opacity="0.5"/>')
    b.append(f'<rect x="{x+50}" y="560" width="80" height="50" rx="6" fill="#fffdf6"/><rect x="{x+62}" y="578" width="56" height="8" fill="{sh}"/>')
out3.append((11,"".join(b),""))
for i,body,defs in out3: photo(i,body,defs)

out4=[]
# 12 beach umbrellas under a rainbow
b=['<rect width="1000" height="750" fill="#8fd8ff"/>']
for k,c in enumerate(["#ff595e","#ff924c","#ffca3a","#8ac926","#1982c4","#6a4c93"]):
    rr=430-k*28
    b.append(f'<path d="M{500-rr} 420 A{rr} {rr} 0 0 1 {500+rr} 420" stroke="{c}" stroke-width="28" fill="none"/>')
b.append('<rect y="380" width="1000" height="120" fill="#1f9fd6"/><rect y="380" width="1000" height="10" fill="#ffffff" opacity="0.6"/><rect y="500" width="1000" height="250" fill="#ffe3a3"/>')
for x,c1,c2 in [(150,"#ff595e","#ffffff"),(420,"#ffca3a","#1982c4"),(700,"#8ac926","#ffffff"),(900,"#6a4c93","#ff924c")]:
    b.append(f'<rect x="{x-4}" y="470" width="8" height="200" fill="#8d6e63"/>')
    for j in range(6):
        a0=180+j*30; a1=a0+30
        b.append(f'<path d="M{x} 480 L{x+130*math.cos(math.radians(a0)):.0f} {480+60*math.sin(math.radians(a0)):.0f} L{x+130*math.cos(math.radians(a1)):.0f} {480+60*math.sin(math.radians(a1)):.0f}Z" fill="{[c1,c2][j%2]}"/>')
    b.append(f'<rect x="{x-60}" y="650" width="120" height="36" rx="8" fill="{c1}"/><rect x="{x-60}" y="660" width="120" height="10" fill="{c2}"/>')
for x,c in [(300,"#ff595e"),(560,"#1982c4"),(820,"#ffca3a")]: b.append(f'<circle cx="{x}" cy="610" r="26" fill="{c}"/><path d="M{x-26} 610 h52" stroke="#fff" stroke-width="8"/>')
out4.append((12,"".join(b),""))
# 13 sweet jars on shelves
r=random.Random(13)
b=['<rect width="1000" height="750" fill="#ffe9d6"/>']
for sy in (330,690): b.append(f'<rect x="0" y="{sy}" width="1000" height="24" fill="#c47a4a"/>')
for row,sy in enumerate((330,690)):
    for k in range(5):
        x=100+k*200; top=sy-250
        b.append(f'<rect x="{x-75}" y="{top}" width="150" height="250" rx="30" fill="#eaf6ff" opacity="0.9"/><rect x="{x-55}" y="{top-30}" width="110" height="34" rx="8" fill="{["#ff4d6d","#4cc9f0","#ffd166","#06d6a0","#9d4edd"][(k+row)%5]}"/>')
        for j in range(22):
            cx=x+r.uniform(-55,55); cy=sy-r.uniform(15,170); c=r.choice(["#ff4d6d","#ffd166","#06d6a0","#4cc9f0","#9d4edd","#ff8fab","#f77f00","#ffffff"])
            b.append(f'<circle cx="{cx:.0f}" cy="{cy:.0f}" r="{r.uniform(12,20):.0f}" fill="{c}"/>')
        b.append(f'<rect x="{x-62}" y="{top+20}" width="14" height="200" rx="7" fill="#ffffff" opacity="0.55"/>')
out4.append((13,"".join(b),""))
# 14 tulip fields and a windmill
b=['<rect width="1000" height="750" fill="url(#sky14)"/>','<rect y="330" width="1000" height="420" fill="#6ab04c"/>']
stripes=["#e84a5f","#ffd32a","#ff7f50","#c56cf0","#ff4d94","#ff9ff3"]
for k,c in enumerate(stripes):
    y0=360+k*65; y1=y0+50 if k<5 else 800
    b.append(f'<path d="M{470-k*6} {y0} L{530+k*6} {y0} L{1000+k*300} {y1+40*k} L{-k*300} {y1+40*k}Z" fill="{c}"/>')
b.append('<path d="M720 340 L760 150 L820 150 L860 340Z" fill="#8d5b4c"/><path d="M760 150 L790 110 L820 150Z" fill="#5d3a2e"/><rect x="775" y="280" width="30" height="60" fill="#3d2620"/>')
for a in (20,110,200,290):
    b.append(f'<rect x="786" y="40" width="16" height="130" fill="#f5f0e1" stroke="#8d5b4c" stroke-width="3" transform="rotate({a} 794 165)"/>')
b.append('<circle cx="794" cy="165" r="12" fill="#5d3a2e"/>')
for x,y in [(150,120),(420,80)]: b.append(f'<g fill="#fff"><ellipse cx="{x}" cy="{y}" rx="80" ry="26"/><ellipse cx="{x+30}" cy="{y-18}" rx="46" ry="26"/></g>')
out4.append((14,"".join(b),'<linearGradient id="sky14" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#74b9ff"/><stop offset="1" stop-color="#dff3ff"/></linearGradient>'))
# 15 toy blocks and a spinning top
r=random.Random(15)
b=['<rect width="1000" height="750" fill="#fff4e6"/>','<rect y="560" width="1000" height="190" fill="#d9b38c"/>']
for k in range(0,1000,120): b.append(f'<rect x="{k}" y="560" width="4" height="190" fill="#b88a5a"/>')
blocks=["#ef476f","#ffd166","#06d6a0","#118ab2","#8338ec","#fb5607","#ff006e","#3a86ff"]
pos=[(120,500),(240,500),(360,500),(180,380),(300,380),(240,260),(640,500),(760,500),(700,380)]
for k,(x,y) in enumerate(pos):
    c=blocks[k%len(blocks)]
    b.append(f'<rect x="{x-58}" y="{y-58}" width="116" height="116" rx="10" fill="{c}"/><rect x="{x-44}" y="{y-44}" width="88" height="88" rx="8" fill="#ffffff" opacity="0.25"/><circle cx="{x}" cy="{y}" r="26" fill="#ffffff" opacity="0.85"/>')
b.append('<path d="M900 420 L960 500 L900 580 L840 500Z" fill="#ff006e"/><path d="M840 500 L960 500 L900 580Z" fill="#3a86ff"/><rect x="894" y="380" width="12" height="44" fill="#6b3e26"/>')
for k in range(5): b.append(f'<path d="M{60+k*200} 120 q50 -60 100 0" stroke="{blocks[k]}" stroke-width="22" stroke-linecap="round" fill="none"/>')
out4.append((15,"".join(b),""))
for i,body,defs in out4: photo(i,body,defs)

rows = (max(i for i in range(16)) // 4) + 1
svg = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {4*1100} {rows*850}" data-density="0.7" data-lossless="">\n' + "\n".join(out) + '\n</svg>\n'
with open(sys.argv[1], "w") as f:
    f.write(svg)
