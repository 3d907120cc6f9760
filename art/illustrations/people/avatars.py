"""The players' portraits: one line of the cast for each."""

from illustrations.pen import box, circle, path, sparkle
from illustrations.people.head import hair_behind, head, neck
from illustrations.people.wardrobe import CLOTHES, HATS, TORSO, TRINKETS
from toolkit.assets import Picture
from toolkit.palette import CREAM, lighter
from toolkit.svg import document, group, linear, place, text

SIZE = 128

DYES = {
    "red": "#dd3d4a",
    "orange": "#f58a35",
    "yellow": "#ffc83d",
    "lime": "#93cf4f",
    "green": "#2f9e62",
    "mint": "#6ed6b0",
    "teal": "#1fa5a8",
    "sky": "#62bdf2",
    "blue": "#3672d4",
    "navy": "#263a68",
    "lilac": "#ad94f0",
    "purple": "#7a48bd",
    "pink": "#f78fb5",
    "coral": "#ff8672",
    "white": "#fbfaf6",
    "straw": "#e8c274",
    "leather": "#96592f",
    "coal": "#343a4d",
}

# The number is the picture's file name. Trinkets and a beard may follow the hat.
CAST = """
no backdrop skin  jaw    hair   colour eyes  mouth clothes         hat
54 mint     light oval   side   dark   open  grin  jacket:blue     -
2  pink     light heart  long   black  lash  lips  silk:red        flower:white
1  sky      tan   square buzz   black  open  smile uniform:navy    captain:white     moustache
6  lime     light heart  long   black  lash  smile silk:white      conical:straw
7  orange   deep  oval   afro   black  open  grin  polo:teal       -
8  lilac    fair  round  bob    auburn dot   smile stripes:navy    beret:red         freckles
9  teal     light round  sides  white  happy smile shirt:leather   -                 glasses long
10 yellow   tan   oval   spiky  black  wink  laugh hoodie:red      -
12 coral    light round  bun    white  happy smile gown:purple     -                 glasses wrinkles
13 blue     fair  square side   ginger dot   grin  check:red       beanie:green      full
14 mint     brown heart  afro   dark   lash  lips  tee:orange      band:yellow       hoops
15 red      light round  buzz   dark   happy laugh shirt:white     chef:white        curled
16 sky      fair  round  buns   pink   lash  laugh overalls:purple -
17 straw    olive square side   black  open  smirk suit:coal       fedora:coal       shades
18 yellow   light heart  pixie  dark   lash  lips  scarf:teal      pillbox:teal      studs
19 purple   brown oval   curly  black  happy grin  hoodie:yellow   headphones:red
20 pink     tan   oval   bald   dark   lash  smile polo:navy       headscarf:teal
21 green    fair  oval   quiff  blond  open  grin  floral:coral    -
22 orange   light round  braids black  dot   laugh shirt:sky       -
23 lilac    tan   square bald   black  dot   grin  tee:coal        -                 full hoops
24 teal     fair  heart  wavy   blond  lash  lips  gown:red        -                 studs
25 coral    light oval   mop    black  dot   smile dinner:navy     -                 frames
26 sky      light oval   lob    auburn lash  grin  scarf:red       aviator:leather
27 lime     olive square side   brown  open  smirk check:blue      ranch:leather     moustache
28 red      light heart  long   black  lash  lips  silk:yellow     turban:yellow     studs
3  yellow   deep  square buzz   black  open  grin  suit:blue       -                 goatee
33 blue     light heart  pony   brown  wink  grin  tee:pink        band:red
34 mint     fair  oval   sides  grey   dot   smile dinner:coal     topper:coal       monocle curled
35 purple   light heart  fringe black  lash  smile shirt:pink      ribbon:red
36 orange   fair  round  mop    brown  dot   laugh tee:white       cap:blue          freckles
37 sky      olive heart  wavy   dark   lash  lips  floral:teal     sun:straw
38 pink     light oval   quiff  black  open  smirk jacket:coal     -                 shades
39 green    brown round  braids black  lash  grin  overalls:blue   flower:yellow
4  straw    fair  heart  pixie  blue   lash  smirk jacket:purple   -                 hoops
40 teal     tan   oval   sides  grey   happy grin  polo:leather    conical:straw     goatee wrinkles
42 coral    tan   heart  lob    black  lash  smile jacket:navy     -                 frames
43 lilac    fair  round  curly  ginger open  laugh stripes:green   -                 freckles
45 lime     light round  bob    dark   happy laugh hoodie:lilac    headphones:pink
46 navy     light square quiff  grey   open  smile suit:sky        -                 full
47 yellow   fair  oval   wavy   ginger lash  grin  polo:green      -                 freckles
48 red      olive oval   side   black  dot   smile silk:blue       turban:navy       moustache
49 blue     deep  heart  bun    black  lash  lips  gown:yellow     tiara:red         hoops
5  mint     light oval   spiky  violet open  grin  scarf:orange    -
50 orange   tan   oval   fringe brown  lash  grin  shirt:navy      scholar:navy      glasses
52 sky      fair  round  sides  white  dot   laugh stripes:red     captain:navy      full
53 pink     fair  round  braids blond  happy smile scarf:white     beanie:blue
55 green    tan   round  buzz   dark   wink  laugh floral:red      fedora:straw
56 lilac    olive heart  pony   black  lash  lips  jacket:red      -                 shades hoops
58 coral    brown round  curly  white  happy grin  check:teal      -                 frames moustache
"""


def _worn(wardrobe, entry):
    if entry == "-":
        return ""
    kind, dye = entry.split(":")
    return wardrobe[kind](DYES[dye])


def _portrait(backdrop, *figure):
    wall = box(0, 0, 100, 100, linear(lighter(backdrop, 0.22), backdrop)) + circle(50, 50, 41, "#ffffff", opacity=0.17)
    glints = sparkle(11, 13, 4, opacity=0.55) + sparkle(90, 64, 3, opacity=0.45)
    return document(SIZE, SIZE, place(0, 0, wall, glints, place(-3, 0, figure, scale=1.06), scale=SIZE / 100))


def avatar(backdrop, skin, jaw, hair, colour, eyes, mouth, clothes, hat, *extras):
    beard = next((extra for extra in extras if extra not in TRINKETS), "")
    return _portrait(
        DYES[backdrop],
        hair_behind(hair, colour),
        neck(skin),
        _worn(CLOTHES, clothes),
        head(skin, jaw, hair, colour, eyes, mouth, beard),
        [TRINKETS[extra] for extra in extras if extra != beard],
        _worn(HATS, hat),
    )


def unknown():
    silhouette = group(path(TORSO, None), box(42, 60, 16, 26, None), circle(50, 45, 23, None), fill="#16294a")
    return _portrait("#2f5587", silhouette, text("?", 50, 57, 34, fill=CREAM))


def files():
    for number, *looks in (line.split() for line in CAST.strip().splitlines()[1:]):
        yield Picture(f"BotAvatar/{number}.png", avatar(*looks), indexed=True)
    yield Picture("BotAvatar/unknown.png", unknown(), indexed=True)
