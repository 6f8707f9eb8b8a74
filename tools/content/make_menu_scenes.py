#!/usr/bin/env python3
"""Writes the menu scenes: Home (with the settings panel), ModeSelect (difficulty, boosts and
the week picker) and the event scene LeHoiTrang. Run from the repository root."""
import json
import pathlib

SCENES = pathlib.Path("content/scenes")
REFERENCE = [640, 1137.7778]

WHITE = [1, 1, 1, 1]
GOLD = [1, 0.84, 0.2, 1]
PINK = [0.95, 0.36, 0.55, 1]
BLUE = [0.3, 0.55, 0.95, 1]
GREEN = [0.25, 0.72, 0.45, 1]
GREY = [0.35, 0.32, 0.45, 1]
PANEL = [0.16, 0.12, 0.3, 1]
DIM = [0, 0, 0, 0.65]

# The click effect of each kind of button.
TAB, CONFIRM, BACK = 0, 1, 2  # "se_bt", "se_bt_ok", "se_bt_cancel"
LOCKED = BACK  # a locked item answers with the dull one


def rect(anchor=(0.5, 0.5), size=(100, 100), pos=(0, 0), anchor_max=None, pivot=None):
    r = {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
         "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def full(inset=0):
    return rect((0, 0), (-inset, -inset), anchor_max=(1, 1))


def obj(name, r=None, components=None, children=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    if r:
        o["rect"] = r
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def text(value, size=32, color=WHITE, align=4):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": align,
            "color": color, "raycastTarget": False}


def image(color, raycast=True):
    c = {"type": "Image", "color": color}
    if not raycast:
        c["raycastTarget"] = False
    return c


def call(target, method, arg=None):
    c = {"target": target, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def label(value, size=34, color=WHITE, name="Label"):
    return obj(name, full(), [text(value, size, color)])


def click_sound(kind):
    return {"type": "ButtonSound", "buttonType": kind}


# The back key presses the button that carries this (the frontmost one when several show).
BACK_KEY = {"type": "BackKeyButton"}


ZOOM_IN, ZOOM_OUT = 0, 1  # how a panel's box shows: shrinking into place or growing


def show_animation(kind=ZOOM_OUT, seconds=0.2):
    """A panel's box grows into place each time the panel opens."""
    return {"type": "ShowAnimation", "showAnimType": kind, "timeAnim": seconds}


def beat_pulse(*paths):
    """The objects at `paths` (each with an ImageScaleTick) pulse on the menu music's beat."""
    return obj("Beat", None, [{"type": "BPMTick", "bpm": MENU_MUSIC_BPM, "listTick": list(paths)}])


PULSE = {"type": "ImageScaleTick", "scale": [1.06, 1.06], "time": 0.12}
MENU_MUSIC_BPM = 100


def opening_sound(effect="confirmMenu"):
    """For a panel that opens without a transition of its own to sound it."""
    return {"type": "PlayOnEnable", "soundFx": effect}


def button(name, r, caption, calls, color=PINK, size=34, extra=None, children=None, sound=CONFIRM):
    comps = [image(color), {"type": "Button", "onClick": calls}, click_sound(sound)] + (extra or [])
    return obj(name, r, comps, [label(caption, size)] + (children or []))


def background(color):
    return obj("Background", full(), [image(color, raycast=False)])


def systems(extra_level=None):
    level = {"type": "LevelController", "songData": "res:SongData"}
    level.update(extra_level or {})
    return [
        # Remote values first, so the run's song list is built on them.
        obj("RemoteConfig", None, [{"type": "RemoteConfig"}]),
        obj("LevelController", None, [level]),
        obj("AdsManager", None, [{"type": "AdsManager"}]),
        obj("AudioManager", None, [{"type": "AudioSource"}, {"type": "AudioManager2"}]),
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 5,
                         "backgroundColor": [0.07, 0.05, 0.14, 1]}]},
    ]


def canvas(screen, children):
    comps = [{"type": "Canvas", "sortingOrder": 0},
             {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": REFERENCE,
              "matchWidthOrHeight": 0},
             # A window wider than 9:16 scales with its height, and the safe area is fitted.
             {"type": "CanvasScaleMatchModifier"}, {"type": "CanvasHelper"}]
    if screen:
        comps.append(screen)
    toasts = obj("Toasts", rect((0.5, 0.5), (0, 0)), [{"type": "ToastHolder"}])
    # Everything but the background sits in the safe area; references below name it.
    safe = obj("SafeArea", full(), None, children[1:] + [toasts])
    return obj("UI", None, comps, [children[0], safe, banner_area()])


def banner_area():
    # The network banner's strip along the bottom: the safe area's bottom edge stays above it.
    return obj("BannerArea", rect((0, 0), (0, 0), anchor_max=(1, 0), pivot=(0.5, 0)),
               [{"type": "BannerArea", "listReposition": ["@UI/SafeArea"]}])


def scene(name, objects):
    path = SCENES / f"{name}.json"
    body = json.dumps({"name": name, "objects": objects}, ensure_ascii=False, indent=1)
    body = body.replace('"@UI/', '"@UI/SafeArea/').replace('"@UI/SafeArea/Background"',
                                                          '"@UI/Background"')
    body = body.replace('"@UI/SafeArea/SafeArea"', '"@UI/SafeArea"')
    path.write_text(body + "\n", encoding="utf-8")


def switch_row(name, y, method, settings):
    return button(name, rect((0.5, 1), (440, 76), (0, y), pivot=(0.5, 1)), "",
                  [call(settings, method)], GREY, children=[], sound=TAB)


def settings_panel():
    s = "@UI/SettingsPanel/Box#SettingController"
    rows = []
    for i, (name, method) in enumerate([("OpponentNote", "OnDisPlayOpNoteClick"),
                                        ("Vibration", "OnVibrationClick"),
                                        ("SoundEffect", "OnSfxClick"),
                                        ("BGMusic", "OnBgMusicClick")]):
        rows.append(switch_row(name, -120 - i * 90, method, s))
    # The delay's caption sits above its row, clear of the last switch.
    delay = obj("Delay", rect((0.5, 1), (440, 76), (0, -120 - 4 * 90 - 50), pivot=(0.5, 1)), None, [
        # The bound is the game's (NoteDelaySetting.h): notes still spawn before they are due.
        obj("Caption", rect((0.5, 1), (440, 36), (0, 40), pivot=(0.5, 1)),
            [text("ĐỘ TRỄ NỐT (-500 đến 500ms)", 26, GOLD)]),
        button("Minus", rect((0, 0.5), (96, 76), (48, 0)), "−50", [call(s, "OnMinusDelayTime")],
               BLUE, 30, sound=TAB),
        obj("Value", rect((0.5, 0.5), (220, 76)), [text("0ms", 34)]),
        button("Plus", rect((1, 0.5), (96, 76), (-48, 0)), "+50", [call(s, "OnAddDelayTime")],
               BLUE, 30, sound=TAB),
    ])
    box = obj("Box", rect((0.5, 0.5), (520, 760)), [
        image(PANEL), show_animation(),
        {"type": "SettingController",
         "txtOpponentNote": "@UI/SettingsPanel/Box/OpponentNote/Label#Text",
         "txtVibration": "@UI/SettingsPanel/Box/Vibration/Label#Text",
         "txtSfx": "@UI/SettingsPanel/Box/SoundEffect/Label#Text",
         "txtBGMusic": "@UI/SettingsPanel/Box/BGMusic/Label#Text",
         "txtDelayTime": "@UI/SettingsPanel/Box/Delay/Value#Text"}],
        [obj("Title", rect((0.5, 1), (480, 70), (0, -30), pivot=(0.5, 1)),
             [text("CÀI ĐẶT", 46, GOLD)])] + rows + [delay,
         button("Close", rect((0.5, 0), (260, 84), (0, 70)), "ĐÓNG",
                [call("@UI/SettingsPanel#TabHeader", "setActive", "false")], PINK, sound=BACK)])
    return obj("SettingsPanel", full(), [
        image(DIM), {"type": "TabHeader", "listObjActive": ["@UI/SettingsPanel"]},
        opening_sound()], [box],
        active=False)


def home_banner():
    # A full-screen house banner from the backend; hidden until one arrives.
    slot = "@UI/HomeBanner"
    show = obj("Show", full(), [image([0, 0, 0, 0.85])], [
        obj("Background", full(), [image(WHITE, raycast=False)], active=False),
        obj("Picture", rect((0.5, 0.5), (480, 480), (0, 60)), [
            dict(image(WHITE), preserveAspect=True),
            {"type": "Button", "onClick": [call(slot + "#BannerAds", "OnClick")]},
            click_sound(CONFIRM)]),
        obj("Caption", rect((0.5, 0.5), (560, 60), (0, -220)), [text("", 30)]),
        button("Close", rect((0.5, 0.5), (240, 80), (0, -330)), "ĐÓNG",
               [call(slot + "#BannerAds", "Close"),
                call(slot + "#TabHeader", "setActive", "false")], sound=BACK),
    ], active=False)
    return obj("HomeBanner", full(), [
        {"type": "BannerAds", "id": "home-fullscreen", "gShow": slot + "/Show",
         "image": slot + "/Show/Picture#Image", "imageBg": slot + "/Show/Background#Image",
         "text": slot + "/Show/Caption#Text", "isLoadFromServer": True},
        {"type": "TabHeader", "listObjActive": [slot + "/Show"]}], [show])


def exit_popup():
    # Home has no back button: the back key asks before quitting.
    base = "@UI/ExitPopup"
    box = obj("Box", rect((0.5, 0.5), (520, 320)), [image(PANEL), show_animation()], [
        obj("Question", rect((0, 1), (-40, 150), (0, -20), anchor_max=(1, 1), pivot=(0.5, 1)),
            [text("Bạn có muốn thoát trò chơi không?", 32)]),
        button("YesButton", rect((0.5, 0), (200, 90), (-120, 80)), "Có", [], PINK),
        button("NoButton", rect((0.5, 0), (200, 90), (120, 80)), "Không", [], BLUE, sound=BACK),
    ])
    return obj("ExitPopup", full(), [
        {"type": "ExitGamePopup", "btnYes": f"{base}/Dialog/Box/YesButton#Button",
         "btnNo": f"{base}/Dialog/Box/NoButton#Button", "gShow": f"{base}/Dialog"}],
        [obj("Dialog", full(), [image([0, 0, 0, 0.6]), opening_sound()], [box], active=False)])


TIPS = ["Chạm đúng lúc nốt phủ lên ô nhận ở dưới.",
        "Giữ nốt dài cho đến khi đuôi nốt đi qua.",
        "Xem quảng cáo ở chọn chế độ để nhận tăng lực."]


def tips():
    # A stepper of play tips under the buttons.
    base = "@UI/Tips"
    return obj("Tips", rect((0.5, 0.17), (560, 90)), [
        image([0, 0, 0, 0.25], raycast=False),
        {"type": "CustomSelectOptionUI", "isCircleLoop": True,
         "optionObjs": [f"{base}/Tip{i}" for i in range(len(TIPS))],
         "btnNext": f"{base}/Next#Button", "btnPrevious": f"{base}/Previous#Button"}], [
        button("Previous", rect((0, 0.5), (70, 70), (40, 0)), "◀", [], GREY, 30, sound=TAB),
        *[obj(f"Tip{i}", rect((0.5, 0.5), (400, 90)), [text(tip, 24)], active=False)
          for i, tip in enumerate(TIPS)],
        button("Next", rect((1, 0.5), (70, 70), (-40, 0)), "▶", [], GREY, 30, sound=TAB),
    ])


def home():
    children = [
        background([0.1, 0.08, 0.22, 1]),
        obj("Title", rect((0.5, 0.8), (600, 120)), [text("NHỊP PHÁCH", 84, GOLD), PULSE]),
        obj("Subtitle", rect((0.5, 0.8), (600, 50), (0, -80)), [text("Trang chủ", 32)]),
        beat_pulse("@UI/Title"),
        tips(),
        button("PlayButton", rect((0.5, 0.48), (360, 130)), "CHƠI",
               [call("@UI#HomeController", "EnterGame")], PINK, 54),
        button("SettingsButton", rect((0.5, 0.32), (300, 90)), "CÀI ĐẶT",
               [call("@UI/SettingsPanel#TabHeader", "setActive", "true")], BLUE, 34),
        settings_panel(),
        home_banner(),
        exit_popup(),
    ]
    scene("Home", systems() + [canvas({"type": "HomeController", "menuMusic": "menuMusic"},
                                      children)])


def difficulty():
    base = "@UI/Difficulty"
    names = ["Easy", "Normal", "Hard"]
    captions = ["DỄ", "VỪA", "KHÓ"]
    colours = [GREEN, GOLD, PINK]
    return obj("Difficulty", rect((0.5, 0.6), (440, 90)), [
        {"type": "SelectMode", "listDifficultMode": [f"{base}/{n}" for n in names]}], [
        button("Previous", rect((0, 0.5), (90, 90), (45, 0)), "◀",
               [call(f"{base}#SelectMode", "PreviousMode")], GREY, 36, sound=TAB),
        *[obj(n, rect((0.5, 0.5), (240, 90)), [text(c, 44, col)], active=False)
          for n, c, col in zip(names, captions, colours)],
        button("Next", rect((1, 0.5), (90, 90), (-45, 0)), "▶",
               [call(f"{base}#SelectMode", "NextMode")], GREY, 36, sound=TAB),
    ])


def boosts():
    items = []
    for i, (name, kind, caption) in enumerate([("Health", 0, "MÁU"), ("SpeedDown", 1, "CHẬM"),
                                               ("SpeedUp", 2, "NHANH")]):
        path = f"@UI/Boosts/{name}"
        items.append(obj(name, rect((0.5, 0.5), (150, 110), ((i - 1) * 170, 0)), [
            image(GREY), {"type": "Button"}, click_sound(CONFIRM),
            {"type": "BoostItem", "boostType": kind, "gInUse": f"{path}/InUse",
             "txtInfo": f"{path}/Info#Text"}], [
            obj("Caption", rect((0.5, 1), (150, 40), (0, -26)), [text(caption, 26, GOLD)]),
            obj("Info", rect((0.5, 0.5), (150, 40), (0, -6)), [text("x1", 30)]),
            obj("InUse", rect((0.5, 0), (140, 28), (0, 18)),
                [image(GREEN, raycast=False)], [label("ĐANG DÙNG", 18)], active=False),
        ]))
    return obj("Boosts", rect((0.5, 0.47), (520, 110)), None, [
        obj("Hint", rect((0.5, 1), (520, 34), (0, 22)),
            [text("Xem quảng cáo để nhận tăng lực", 22, [1, 1, 1, 0.8])])] + items)


def week_picker():
    base = "@UI/WeekPicker/Box"
    tracks = [obj(f"Track{i}", rect((0.5, 1), (440, 50), (0, -170 - i * 56), pivot=(0.5, 1)),
                  [text("", 30)]) for i in range(3)]
    banner = obj("Banner", rect((0.5, 0.5), (460, 330), (0, 40)), [
        image([0.22, 0.18, 0.4, 1]),
        {"type": "BannerAds", "id": "week-banner", "gShow": f"{base}/Banner",
         "image": f"{base}/Banner/Picture#Image", "text": f"{base}/Banner/Text#Text"}], [
        obj("Picture", rect((0.5, 0.6), (300, 160)), [image([0.3, 0.25, 0.5, 1])]),
        obj("Text", rect((0.5, 0.15), (440, 80)), [text("Tuần mới sắp có!", 28, GOLD)]),
        obj("Tap", full(), [image([0, 0, 0, 0]), {"type": "Button", "onClick": [
            call(f"{base}/Banner#BannerAds", "OnClick")]}, click_sound(CONFIRM)]),
    ], active=False)
    box = obj("Box", rect((0.5, 0.5), (540, 820)), [
        image(PANEL), show_animation(),
        {"type": "WeekSelect", "highScore": f"{base}/HighScore#HighScore",
         "listTracks": [f"{base}/Track{i}#Text" for i in range(3)],
         "currentWeek": f"{base}/Title#Text", "gNextWeek": f"{base}/Next",
         "gPrevWeek": f"{base}/Prev", "gLockWeek": f"{base}/Lock",
         "gStartGame": f"{base}/Start", "bannerAds": f"{base}/Banner#BannerAds"}], [
        # Narrower than the gap between the arrows, so a long week name stays clear of them.
        obj("Title", rect((0.5, 1), (320, 80), (0, -40), pivot=(0.5, 1)), [text("", 34, GOLD)]),
        button("Prev", rect((0, 1), (80, 80), (60, -80)), "◀",
               [call(f"{base}#WeekSelect", "PrevWeek")], GREY, 34, sound=TAB),
        button("Next", rect((1, 1), (80, 80), (-60, -80)), "▶",
               [call(f"{base}#WeekSelect", "NextWeek")], GREY, 34, sound=TAB),
        obj("Songs", rect((0.5, 1), (440, 40), (0, -130), pivot=(0.5, 1)),
            [text("BÀI HÁT", 24, [1, 1, 1, 0.6])]),
        *tracks,
        obj("HighScore", rect((0.5, 0.5), (440, 50), (0, -40)), [{"type": "HighScore"}],
            [obj("Text", full(), [text("", 28, GREEN)])]),
        button("Start", rect((0.5, 0), (320, 100), (0, 190)), "BẮT ĐẦU",
               [call("@UI#ModeSelectController", "OnClickStartStoryMode")], PINK, 44),
        obj("Lock", rect((0.5, 0), (480, 170), (0, 200)), None, [
            obj("Locked", rect((0.5, 1), (480, 50), (0, -20)),
                [text("TUẦN ĐANG KHÓA", 32, [0.8, 0.76, 0.9, 1])]),
            # The locked week's button shakes now and then, to be noticed.
            button("Try", rect((0.5, 0), (480, 90), (0, 50)), "XEM QUẢNG CÁO ĐỂ CHƠI THỬ",
                   [call("@UI#ModeSelectController", "OnClickTryWeekWithAds")], BLUE, 24,
                   sound=LOCKED, extra=[{"type": "ShakeRandom", "timeShake": 0.6,
                                         "strengthRotate": [0, 0, 8]}]),
        ], active=False),
        banner,
        button("Close", rect((0.5, 0), (240, 80), (0, 60)), "ĐÓNG",
               [call("@UI/WeekPicker#TabHeader", "setActive", "false")], GREY, 32, sound=BACK,
               extra=[BACK_KEY]),
    ])
    return obj("WeekPicker", full(), [
        image(DIM), {"type": "TabHeader", "listObjActive": ["@UI/WeekPicker"]}], [box],
        active=False)


def mode_select():
    screen = {"type": "ModeSelectController", "selectMode": "@UI/Difficulty#SelectMode",
              "weekSelect": "@UI/WeekPicker/Box#WeekSelect", "gCharacterButton": CHARACTER_BUTTON}
    m = "@UI#ModeSelectController"
    children = [
        background([0.09, 0.07, 0.2, 1]),
        obj("Title", rect((0.5, 0.88), (600, 100)), [text("CHỌN CHẾ ĐỘ", 60, GOLD)]),
        obj("DifficultyCaption", rect((0.5, 0.6), (440, 40), (0, 70)),
            [text("ĐỘ KHÓ", 26, [1, 1, 1, 0.7])]),
        difficulty(),
        boosts(),
        button("Story", rect((0.5, 0.74), (420, 100)), "CÂU CHUYỆN",
               [call(m, "OnClickStoryMode"),
                call("@UI/WeekPicker#TabHeader", "setActive", "true")], PINK, 40),
        button("FreePlay", rect((0.5, 0.32), (420, 96)), "CHƠI TỰ DO",
               [call(m, "OnClickFreePlay")], BLUE, 38),
        button("Event", rect((0.5, 0.21), (420, 96)), "LỄ HỘI TRĂNG RẰM",
               [call(m, "OnClickEvent", "LeHoiTrang")], [0.8, 0.45, 0.1, 1], 34),
        button("Home", rect((0.5, 0.09), (260, 80)), "TRANG CHỦ", [call(m, "OnClickHome")],
               GREY, 30, sound=BACK, extra=[BACK_KEY]),
        week_picker(),
        character_button(),
        selection_overlay(),
    ]
    scene("ModeSelect", systems() + [canvas(screen, children), selection_previews()])


def event_scene():
    event_id = "LeHoiTrang"
    # Rows are sized so that the whole event fits the list: its view does not clip them.
    week_row = obj("WeekItem", rect((0.5, 1), (500, 180), pivot=(0.5, 1)), [
        image(PANEL),
        {"type": "WeekEventItem", "txtName": "@Templates/WeekItem/Name#Text",
         "txtHardMode": "@Templates/WeekItem/Mode#Text", "gGlow": "@Templates/WeekItem/Glow",
         "gFinished": "@Templates/WeekItem/Done", "gNext": "@Templates/WeekItem/Connector",
         "listTxtTrackName": [f"@Templates/WeekItem/Track{i}#Text" for i in range(3)]}], [
        obj("Glow", full(-12), [image([1, 0.84, 0.2, 0.35], raycast=False)], active=False),
        obj("Name", rect((0, 1), (300, 50), (170, -32)), [text("", 34, GOLD, 3)]),
        obj("Mode", rect((1, 1), (160, 44), (-90, -32)), [text("", 28, PINK, 5)]),
        *[obj(f"Track{i}", rect((0, 1), (440, 34), (250, -76 - i * 34)), [text("", 24, WHITE, 3)])
          for i in range(3)],
        obj("Done", rect((1, 0), (150, 36), (-85, 24)), [image(GREEN, raycast=False)],
            [label("HOÀN THÀNH", 20)], active=False),
        obj("Connector", rect((0.5, 0), (16, 30), (0, -15)), [image(GREY, raycast=False)]),
    ], active=False)
    reward_row = obj("RewardItem", rect((0.5, 1), (440, 150), pivot=(0.5, 1)), [
        image([0.2, 0.16, 0.36, 1]), {"type": "Button"}, click_sound(CONFIRM),
        {"type": "WeekEventItem", "itemType": 1, "gGlow": "@Templates/RewardItem/Glow",
         "gFinished": "@Templates/RewardItem/Received", "gNext": "@Templates/RewardItem/Connector",
         "tRewardHolder": "@Templates/RewardItem/Icons",
         "gRewardItemTemplate": "@Templates/RewardItem/IconTemplate"}], [
        obj("Glow", full(-12), [image([1, 0.84, 0.2, 0.35], raycast=False)], active=False),
        obj("Caption", rect((0.5, 1), (400, 36), (0, -22)), [text("PHẦN THƯỞNG", 24, GOLD)]),
        obj("Icons", rect((0.5, 0.5), (400, 90), (0, -14)), None, []),
        # The caption sits under its icon, clear of the picture.
        obj("IconTemplate", rect((0, 0.5), (116, 72), (64, 10)), [
            dict(image(WHITE, raycast=False), preserveAspect=True)],
            [obj("Label", rect((0.5, 0), (130, 26), (0, -14)), [text("", 18)])], active=False),
        obj("Received", rect((1, 0), (110, 30), (-62, 22)), [image(GREEN, raycast=False)],
            [label("ĐÃ NHẬN", 18)], active=False),
        obj("Connector", rect((0.5, 0), (16, 30), (0, -15)), [image(GREY, raycast=False)]),
    ], active=False)
    panel_path = "@UI/RewardPanel/Box"
    # The item sits on the panel's root: showing it shows the dimmer and the box together.
    reward_panel = obj("RewardPanel", full(), [
        image(DIM),
        # The reward box opens with a chime and a bright blip together.
        {"type": "PlaySoundOnEnable", "listAudioClip": ["res:Audio/confirmMenu",
                                                        "res:Audio/se_bt_ok"]},
        {"type": "WeekEventItem", "itemType": 1, "gNext": f"{panel_path}/Connector",
         "tRewardHolder": f"{panel_path}/Icons",
         "gRewardItemTemplate": f"{panel_path}/IconTemplate"}], [
        obj("Box", rect((0.5, 0.5), (520, 340)), [image(PANEL), show_animation(ZOOM_IN, 0.35)], [
            obj("Title", rect((0.5, 1), (480, 60), (0, -50)), [text("NHẬN THƯỞNG!", 44, GOLD)]),
            obj("Icons", rect((0.5, 0.5), (400, 120), (0, -20)), None, []),
            obj("IconTemplate", rect((0, 0.5), (110, 110), (60, 0)), [
                image(WHITE, raycast=False)],
                [obj("Label", rect((0.5, 0), (130, 30), (0, -18)), [text("", 20)])], active=False),
            obj("Connector", rect((0.5, 0), (16, 30), (0, -15)), [image(GREY, raycast=False)]),
        ])], active=False)
    screen = {"type": "EventController", "tListHolder": "@UI/List/Viewport/Content",
              "gWeekItem": "@Templates/WeekItem", "gRewardItem": "@Templates/RewardItem",
              "txtName": "@UI/Title#Text", "btnNext": "@UI/Play#Button",
              "btnQuit": "@UI/Quit#Button", "gRewardReceive": "@UI/RewardPanel#WeekEventItem",
              "scrollbar": "@UI/List#ScrollRect"}
    children = [
        background([0.06, 0.1, 0.24, 1]),
        obj("Title", rect((0.5, 0.91), (560, 90)), [text("", 50, GOLD)]),
        obj("List", rect((0.5, 0.5), (540, 780), (0, 20)), [
            image([0, 0, 0, 0.25]),
            {"type": "ScrollRect", "content": "@UI/List/Viewport/Content",
             "viewport": "@UI/List/Viewport", "horizontal": False}], [
            obj("Viewport", full(), [{"type": "RectMask2D"}], [
                obj("Content", rect((0.5, 1), (540, 780), pivot=(0.5, 1)))])]),
        button("Play", rect((0.5, 0.08), (300, 100), (90, 0)), "CHƠI", [], PINK, 46),
        button("Quit", rect((0.5, 0.08), (160, 100), (-170, 0)), "THOÁT", [], GREY, 32,
               sound=BACK, extra=[BACK_KEY]),
        reward_panel,
    ]
    templates = obj("Templates", None, [{"type": "Canvas", "sortingOrder": -1}],
                    [week_row, reward_row])
    scene(event_id, systems({"eventSongData": f"res:events/{event_id}"}) +
          [canvas(screen, children), templates])


# The selection screens over mode select: a preview area at the top (world space, so the mode
# select's own picture is hidden while they are open), tabs for the five catalogues and the
# weapons, and each panel's strip of cells with its name, description and buttons.
SELECTION = "@UI/Selection"
CHARACTER_BUTTON = "@UI/CharacterButton"
MODE_SELECT_ITEMS = ["Background", "Title", "DifficultyCaption", "Difficulty", "Boosts", "Story",
                     "FreePlay", "Event", "Home", "CharacterButton"]
ICONS = pathlib.Path("content/resources/icons")
CELL = (140, 160)
PANEL_TOP = 0.52  # the panels fill the screen up to here; the preview shows above
PANEL_RECT = rect((0, 0), (0, 0), anchor_max=(1, PANEL_TOP))
CELL_STEP = CELL[0] + 10

# id, name, description, coin price, event that gives it. Unlocked from the start: the first.
PLAYERS = [("default-player", "Tí Hát", "Cậu bé mê ca hát của làng Gió.", 0, ""),
           ("player-ban-mai", "Ban Mai", "Chàng ca sĩ tóc dựng hát chào bình minh.", 0, ""),
           ("player-chu-cuoi", "Chú Cuội", "Đội lá đa, cầm đèn ông sao: quà Lễ Hội Trăng Rằm.", 0,
            "LeHoiTrang")]
GIRLFRIENDS = [("default-gf", "Bé Mây", "Cổ vũ bạn trên mọi sân khấu.", 0, ""),
               ("gf-chi-hang", "Chị Hằng", "Tóc bạc cài trăng khuyết: quà Lễ Hội Trăng Rằm.", 0,
                "LeHoiTrang")]
OPPONENTS = [("default-op", "Bác Trống", "Đối thủ quen thuộc của mọi bài hát.", 0, ""),
             ("op-ong-kep", "Ông Kẹp", "Ông lão râu rậm có đôi càng cua, thách bạn một bài.", 0, "")]
NOTES = [("default-note", "Cổ Điển", "Bộ nốt nhạc bốn màu quen thuộc.", 0, ""),
         ("note-den-long", "Đèn Lồng", "Nốt đèn lồng đỏ: quà Lễ Hội Trăng Rằm.", 0, "LeHoiTrang")]
# Stages free from the start; the others open with a video.
FREE_STAGES = ["default-map", "tutorial", "nang-som", "pho-dem", "mua-ngau-hung"]
WEAPONS = [("kiem-go", "Kiếm Gỗ", 0), ("quat-giay", "Quạt Giấy", 0), ("sao-truc", "Sáo Trúc", 0)]

# tab name, caption, key prefix, folder, items, preview position, preview scale
CATALOGUES = [("Player", "NHÂN VẬT", "", "chars", PLAYERS, (0, 1.3), 1.2),
              ("Girlfriend", "BẠN GÁI", "GF-", "chars", GIRLFRIENDS, (0, 1.3), 1.2),
              ("Opponent", "ĐỐI THỦ", "OP-", "chars", OPPONENTS, (0, 1.3), 1.2),
              ("Note", "NỐT NHẠC", "NOTE-", "notes", NOTES, (0, 2.6), 0.9),
              ("Map", "SÂN KHẤU", "MAP-", "maps", None, (0, 2.9), 0.3)]


def character_button():
    return button("CharacterButton", rect((1, 1), (200, 72), (-112, -48)), "NHÂN VẬT",
                  [call(f"{SELECTION}#TabHeader", "setActive", "true"),
                   call(f"{SELECTION}/Player#CharacterSelect", "Open")], GOLD, 28)


def selection_previews():
    names = [c[0] for c in CATALOGUES] + ["Weapon"]
    places = {c[0]: c[5] for c in CATALOGUES}
    return {"name": "Previews", "active": False, "children": [
        {"name": n, "active": False, "position": list(places.get(n, (0, 1.3))) + [0],
         "components": [{"type": "ShowAnimationTranform", "showAnimType": ZOOM_OUT,
                         "timeAnim": 0.3}]}
        for n in names]}


def icon_of(item_id):
    """The selection icon's resource, when the content has one."""
    found = any((ICONS / f"{item_id}{ext}").exists() for ext in (".png", ".sprite"))
    return f"res:icons/{item_id}" if found else None


def cell_marks(path):
    return [
        obj("Select", full(), [image([1, 0.84, 0.2, 0.35], raycast=False)], active=False),
        obj("Lock", full(), [image([0, 0, 0, 0.55], raycast=False)],
            [obj("Text", rect((0.5, 1), (140, 30), (0, -44)), [text("KHÓA", 24, GOLD)])],
            active=False),
        obj("InUse", rect((0.5, 0), (136, 28), (0, 16)), [image(GREEN, raycast=False)],
            [label("ĐANG DÙNG", 17)], active=False),
    ]


def selection_cell(path, name, x, fields, caption, icon=None, kind="CharacterSelectCell",
                   tall_label=False, label_size=19):
    """A cell at `path` (its own full path), `x` from the strip's left edge."""
    cell = {"type": kind, "gLock": f"{path}/Lock", "gSelect": f"{path}/Select",
            "gInUse": f"{path}/InUse"}
    cell.update(fields)
    children = []
    if kind == "CharacterSelectCell":
        cell["image"] = f"{path}/Icon#Image"
        if icon:
            cell["sprite"] = icon
        children.append(obj("Icon", rect((0.5, 1), (72, 72), (0, -44)),
                            [image([1, 1, 1, 1 if icon else 0], raycast=False)]))
    label_rect = (full(8) if tall_label else
                  rect((0, 0), (-8, 64), (0, 46), anchor_max=(1, 0)))
    children.append(obj("Label", label_rect, [text(caption, 17 if tall_label else label_size)]))
    comps = [image(GREY), {"type": "Button", "onClick": [call(f"{path}#{kind}", "OnClick")]},
             click_sound(TAB), cell]
    return obj(name, rect((0, 0.5), CELL, (x + CELL[0] / 2, 0)), comps,
               children + cell_marks(path))


def cell_strip(base, cells, width):
    content = f"{base}/Cells/Viewport/Content"
    return obj("Cells", rect((0.5, 1), (620, 180), (0, -150), pivot=(0.5, 1)), [
        image([0, 0, 0, 0.25]),
        {"type": "ScrollRect", "content": content, "viewport": f"{base}/Cells/Viewport",
         "horizontal": True, "vertical": False}], [
        obj("Viewport", full(), [{"type": "RectMask2D"}], [
            obj("Content", rect((0, 0.5), (width, 180), pivot=(0, 0.5)), None, cells)])])


def use_buttons(base, kind, coin_text=True):
    target = f"{base}#{kind}"
    video = button("Video", rect((0.5, 1), (320, 96), (0, -410)), "", [
        call(target, "OnPreviewUnlockWithAds")], BLUE, 34, sound=LOCKED, children=[
        obj("InUse", rect((0.5, 0), (300, 30), (0, 18)),
            [text("XEM QUẢNG CÁO ĐỂ MỞ", 20, [1, 1, 1, 0.85])])], )
    video["children"][0] = obj("Label", rect((0, 1), (0, 56), (0, -30), anchor_max=(1, 1)),
                               [text("FREE", 36)])
    video["active"] = False
    use = button("Use", rect((0.5, 1), (320, 96), (0, -410)), "DÙNG",
                 [call(target, "OnPreviewUse")], GREEN, 40)
    use["active"] = False
    coin = button("Coin", rect((0.5, 1), (320, 96), (0, -410)), "MUA",
                  [call(target, "OnUnlockWithCoin")], GOLD, 34, sound=LOCKED,
                  children=[obj("Price", rect((1, 0.5), (110, 60), (-60, 0)), [text("0", 30)])])
    coin["active"] = False
    return [use, video, coin]


def info_texts():
    return [obj("Name", rect((0.5, 1), (600, 56), (0, -44)), [text("", 40, GOLD)]),
            obj("Description", rect((0.5, 1), (600, 60), (0, -104)),
                [text("", 24, [1, 1, 1, 0.85])])]


def catalogue_panel(name, prefix, folder, items, scale):
    base = f"{SELECTION}/{name}"
    content = f"{base}/Cells/Viewport/Content"
    panel = {"type": "CharacterSelect", "selectId": prefix, "templateFolder": folder,
             "customScale": scale, "tParentIcon": content,
             "tCharacterShow": f"@Previews/{name}", "gButtonUse": f"{base}/Use",
             "gButtonUnlockAds": f"{base}/Video", "gButtonUnlockCoin": f"{base}/Coin",
             "tCoinNumber": f"{base}/Coin/Price#Text", "tName": f"{base}/Name#Text",
             "tDescription": f"{base}/Description#Text", "scrollRect": f"{base}/Cells#ScrollRect",
             "tabCharacter": f"{SELECTION}/Tabs/{name}#TabHeader",
             "listDisable": [f"@UI/{item}" for item in MODE_SELECT_ITEMS]}
    extra = []
    if items is None:  # the stages come from the catalogue at run time
        panel["listSpriteDefault"] = FREE_STAGES
        cells = []
        template_path = f"{base}/CellTemplate"
        # A stage's cell shows its song's opponent, the placeholder cell the default one; its
        # three lines of singer and song sit under the picture.
        extra.append(selection_cell(template_path, "CellTemplate", 10, {}, "",
                                    icon_of("default-op"), label_size=14))
        extra[-1]["active"] = False
        width = 640
    else:
        panel["listSpriteDefault"] = [items[0][0]]
        cells = [selection_cell(f"{content}/{item_id}", item_id, 10 + i * CELL_STEP,
                                {"characterModel": item_id, "coin": coin, "eventId": event,
                                 "characterName": title, "characterDescription": about},
                                title, icon_of(item_id))
                 for i, (item_id, title, about, coin, event) in enumerate(items)]
        width = 10 + len(items) * CELL_STEP
    strip = cell_strip(base, cells, width)
    if items is None:
        strip["children"][0]["children"][0]["components"] = [
            {"type": "MapSelectListLoad", "BGSelect": f"{base}#CharacterSelect",
             "cellTemplate": f"{base}/CellTemplate"}]
    texts = info_texts()
    if items is None:  # nothing is previewed until a stage is chosen
        texts[0]["components"][0]["text"] = "SÂN KHẤU"
        texts[1]["components"][0]["text"] = "Chạm vào một sân khấu để xem trước."
    return obj(name, PANEL_RECT, [image(PANEL), panel],
               texts + [strip] + use_buttons(base, "CharacterSelect") + extra, active=False)


def weapon_panel():
    base = f"{SELECTION}/Weapon"
    content = f"{base}/Cells/Viewport/Content"
    cells = [selection_cell(f"{content}/{w}", w, 10 + i * CELL_STEP,
                            {"weaponModel": f"res:weapons/{w}", "coin": coin}, title,
                            kind="WeaponSelectCell")
             for i, (w, title, coin) in enumerate(WEAPONS)]
    panel = {"type": "WeaponSelect", "listDefault": [WEAPONS[0][0]], "tParentIcon": content,
             "tWeaponShow": "@Previews/Weapon", "gButtonUse": f"{base}/Use",
             "gButtonUnlockAds": f"{base}/Video", "gButtonUnlockCoin": f"{base}/Coin",
             "tCoinNumber": f"{base}/Coin/Price#Text", "tName": f"{base}/Name#Text",
             "scrollRect": f"{base}/Cells#ScrollRect"}
    texts = info_texts()
    texts[0]["components"][0]["text"] = "VŨ KHÍ"
    texts[1]["components"][0]["text"] = "Vũ khí đang dùng được đánh dấu bên dưới."
    return obj("Weapon", PANEL_RECT, [image(PANEL), panel],
               texts + [cell_strip(base, cells, 10 + len(WEAPONS) * CELL_STEP)] +
               use_buttons(base, "WeaponSelect"), active=False)


def selection_tabs():
    tabs = []
    names = [(c[0], c[1]) for c in CATALOGUES] + [("Weapon", "VŨ KHÍ")]
    share = 1 / len(names)  # each tab takes its share of the strip, however wide the screen
    for i, (name, caption) in enumerate(names):
        header = {"type": "TabHeader",
                  "listObjActive": [f"{SELECTION}/{name}", f"@Previews/{name}"],
                  "text": f"{SELECTION}/Tabs/{name}/Label#Text"}
        if name == "Weapon":
            calls = [call(f"{SELECTION}/Tabs/{name}#TabHeader", "setActive", "true"),
                     call(f"{SELECTION}/{name}#WeaponSelect", "Open")]
        else:
            calls = [call(f"{SELECTION}/{name}#CharacterSelect", "Open")]
        tabs.append(button(name, rect((i * share, 0.5), (-4, 64), anchor_max=((i + 1) * share, 0.5)),
                           caption, calls, GREY, 19, extra=[header], sound=TAB))
    return obj("Tabs", rect((0, PANEL_TOP), (-28, 70), (0, 4), anchor_max=(1, PANEL_TOP),
                            pivot=(0.5, 0)), [{"type": "TabController"}], tabs)


def selection_overlay():
    panels = [catalogue_panel(name, prefix, folder, items, scale)
              for name, _, prefix, folder, items, _, scale in CATALOGUES]
    close = button("Close", rect((0.5, 0), (260, 80), (0, 60)), "ĐÓNG", [
        call(f"{SELECTION}/Tabs#TabController", "DisableAllTab"),
        call(f"{SELECTION}/Player#CharacterSelect", "Close"),
        call(f"{SELECTION}#TabHeader", "setActive", "false")], PINK, 32, sound=BACK,
        extra=[BACK_KEY])
    return obj("Selection", full(), [
        {"type": "TabHeader", "listObjActive": [SELECTION, "@Previews"]}, opening_sound()],
        panels + [weapon_panel(), selection_tabs(), close], active=False)


if __name__ == "__main__":
    home()
    mode_select()
    event_scene()
