"""Where the windows put their controls and drawings, in pixels: the pictures are drawn to fit."""

SCREEN = (800, 600)

# Setup dialog (480 x 320): value labels and the hot areas of the arrows and words.
SETUP = (480, 320)
SETUP_ROWS = [  # (row label, value label box, up arrow box, down arrow box)
    ("遊戲時間", (264, 96, 334, 133), (360, 100, 393, 117), (360, 116, 393, 133)),
    ("音樂", (264, 136, 334, 173), (360, 140, 393, 157), (360, 156, 393, 173)),
    ("聲效", (264, 180, 334, 217), (360, 180, 393, 197), (360, 196, 393, 213)),
    ("字型", (236, 228, 362, 253), (360, 220, 393, 237), (360, 236, 393, 253)),
]
SETUP_ABOUT = (160, 260, 225, 293)
SETUP_OK = (256, 260, 321, 293)

# Title menu: the four menu words stand over these hot areas.
TITLE_MENU = [
    ("教學", (40, 512, 153, 569)),
    ("練習", (240, 512, 353, 569)),
    ("測驗", (440, 512, 561, 569)),
    ("離開", (640, 512, 753, 569)),
]

# Result screen: the score (light digits over a black copy) stands in this box.
RESULT_SCORE = (344, 200, 615, 444)

# Training screens.
KEYPAD_BOX_AT = (610, 350)
KEYPAD_BOX = (180, 240)
SQUARE = 32
# Square q of the keypad carries this key.
KEY_ON_SQUARE = [7, 8, 9, 4, 5, 6, 1, 2, 3]


def square_at(q):
    """Top-left of keypad square q on the window."""
    return 628 + 56 * (q % 3), 368 + 56 * (q // 3)


KEY_OK_AT, KEY_OK = (620, 528), (100, 48)
KEY_DEL_AT, KEY_DEL = (732, 528), (48, 48)

# Practice: the speech bubble holds the two prompt lines; the mascot sits in the corner.
# Its white inside holds the prompt lines and their saved backgrounds (x 228 to 589).
BUBBLE = (190, 350, 598, 553)
FACE_AT, FACE = (0, 400), (200, 200)

# Game: start messages and countdown digits.
MESSAGE = (400, 200)
DIGIT = (120, 120)
FINGER = (50, 50)

# Tutorial page 0: a press here shows the farewell message, so the mascot's name is printed here.
MASCOT_NAME_AREA = (689, 537, 720, 544)  # inclusive
