#!/usr/bin/env python3
"""Writes the object templates of the hero and equipment screens under assets/MainScene.

The templates are plain JSON; this script only saves typing the repeated widget trees. Run it
from the repository root after changing a layout: python3 tools/make_hero_screens.py
"""
import json
import os

OUT = "assets/MainScene"


def rect(size, pos=(0, 0), anchor=None, pivot=None, stretch=False):
    t = {"type": "Engine.RectTransform"}
    if stretch:
        t.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
        return t
    if anchor is not None:
        t["anchorMin"] = list(anchor)
        t["anchorMax"] = list(anchor)
    if pivot is not None:
        t["pivot"] = list(pivot)
    t["sizeDelta"] = list(size)
    t["anchoredPosition"] = list(pos)
    return t


def node(name, size=(100, 100), pos=(0, 0), comps=(), children=(), active=True, **kw):
    comps = [c for c in comps if c is not None]
    n = {"name": name}
    if not active:
        n["active"] = False
    n["transform"] = rect(size, pos, **kw)
    if comps:
        n["components"] = list(comps)
    if children:
        n["children"] = list(children)
    return n


def ref(path, comp=None):
    r = {"ref": path}
    if comp:
        r["component"] = comp
    return r


def image(**fields):
    return dict({"type": "Engine.Image"}, **fields)


def text(key, size=24):
    return {"type": "Engine.Text", "text": key, "fontSize": size}


def call(target, comp, method, arg=None):
    c = {"target": ref(target, comp), "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def with_target(n, target):
    if target is not None:
        n["components"].append(target)
    return n


def button(target, comp, method, arg=None):
    return {"type": "Engine.Button", "onClick": [call(target, comp, method, arg)]}


def label(key, size=(200, 80), font=26):
    return node("Label", size, comps=[text(key, font)])


def btn(name, size, pos, target, comp, method, key=None, arg=None, active=True, children=()):
    kids = ([label(key, size)] if key else []) + list(children)
    return node(name, size, pos, [image(), button(target, comp, method, arg)], kids, active=active)


def txt(name, key, size=(300, 50), pos=(0, 0), font=24, active=True):
    return node(name, size, pos, [text(key, font)], active=active)


def img(name, size=(100, 100), pos=(0, 0), children=(), active=True, **fields):
    return node(name, size, pos, [image(**fields)], children, active=active)


def slider(name, size, pos):
    return node(name, size, pos, [{"type": "Engine.Slider", "fillRect": ref_here(name + "/Fill")}],
                [node("Fill", size, comps=[image()], stretch=True)])


_base = [""]


def ref_here(path):
    return ref(_base[0] + path)


def scroll(name, size, pos, content_size, vertical=True):
    return node(name, size, pos, [{"type": "Engine.ScrollRect", "content": ref_here(name + "/Content"),
                                   "horizontal": not vertical, "vertical": vertical}],
                [node("Content", content_size, anchor=(0, 1), pivot=(0, 1))])


def save(rel, doc):
    path = os.path.join(OUT, rel + ".prefab")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def root(name, comps, children, size=None, stretch=True):
    n = {"name": name, "transform": rect(size or (100, 100), stretch=stretch and size is None)}
    n["components"] = comps
    n["children"] = children
    return n


# The first guide leads to a hero, a piece in its bag and the equip button (key 1); the ways there,
# the hero tab and the equipment page's button (key 3), get the hand only while none of those shows.
# The second guide (key 2) leads from the worn weapon's slot to the detail's upgrade button. Each
# target's mask keeps the target itself clear.
GUIDE_EQUIP_FIRST = 1
GUIDE_EQUIP_UPGRADE = 2
GUIDE_EQUIP_FIRST_WAY = 3


def guide_target(priority, mask, conditions=None, key=GUIDE_EQUIP_FIRST):
    """`mask` leads from the template root to the target ("" for the root)."""
    if not os.path.exists("guide/GuideTarget.cpp"):
        return None
    t = {"type": "Game.GuideTarget", "targetKeyId": key, "priority": priority}
    if conditions:
        t["activeConditions"] = conditions
    t["maskComp"] = ref(mask, "Engine.RectTransform")
    return t


def dot(name, dot_type, pos, path):
    """A dot effect widget; `path` leads from the template root to its parent ("" or ending in "/")."""
    return node(name, (30, 30), pos, [{"type": "Game.UIDotEffect", "dotType": dot_type,
                                       "dotEffectPrefab": "MainScene/Hero/DotEffect", "dotEffectNode": ref(path + name)}])


def dot_param(*paths):
    return {"dotEffect": [ref(p, "Game.UIDotEffect") for p in paths]}


# ---- Equipment cells -------------------------------------------------------------------------

def equip_look(prefix="", level=True):
    """Frame with overlay, tag, icon, sub-type tag and level badge under `prefix`; the badge starts
    hidden where the screen shows no level (`level` False)."""
    p = prefix
    return [
        img("ImgQualityBase", (140, 140), children=[
            img("ImgQualityHigh", (140, 70), (0, 35), active=False),
            img("ImgIcon", (110, 110)),
            img("ImgTag", (36, 36), (-50, 50)),
            img("SubTypeTag", (36, 36), (50, 50), active=False),
            node("NodeLevel", (60, 30), (40, -55), [image()], [txt("TxtLevel", "EquipLevel", (60, 30), font=20)],
                 active=level),
        ]),
    ], {
        "imgQualityBase": ref(p + "ImgQualityBase"),
        "imgQualityHigh": ref(p + "ImgQualityBase/ImgQualityHigh"),
        "imgIcon": ref(p + "ImgQualityBase/ImgIcon"),
        "imgTag": ref(p + "ImgQualityBase/ImgTag"),
        "subTypeTag": ref(p + "ImgQualityBase/SubTypeTag"),
        "txtLevel": ref(p + "ImgQualityBase/NodeLevel/TxtLevel"),
    }


def bag_cell():
    kids, refs = equip_look()
    kids.append(img("ImgCantEquip", (60, 60), (0, 0), active=False))
    kids.append(dot("Dot", 7, (60, 70), ""))
    comp = dict({"type": "Game.BagEquipComp", "imgCantEquip": ref("ImgCantEquip"), "dotParam": dot_param("Dot"),
                 "openPrefab": "MainScene/Equip/EquipDetail"}, **refs)
    return {"name": "BagEquipCell", "transform": rect((150, 170), anchor=(0, 1)),
            "components": [c for c in (image(), button("", "Game.BagEquipComp", "DoEquipClick"), comp, guide_target(3, "")) if c],
            "children": kids}


def fuse_cell():
    kids, refs = equip_look()
    kids += [node("NodeIsEquiped", (40, 40), (-50, -50), [image()], active=False),
             img("ImgMask", (140, 140), active=False), img("ImgSelected", (60, 60), active=False),
             img("ImgLocked", (60, 60), active=False), node("DotEffectNode", (30, 30), (55, 55))]
    comp = dict({"type": "Game.FuseBagEquipComp", "nodeIsEquiped": ref("NodeIsEquiped"), "imgMask": ref("ImgMask"),
                 "imgSelected": ref("ImgSelected"), "imgLocked": ref("ImgLocked"),
                 "dotEffectNode": ref("DotEffectNode")}, **refs)
    return {"name": "FuseCell", "transform": rect((150, 170), anchor=(0, 1), pivot=(0, 1)),
            "components": [image(), button("", "Game.FuseBagEquipComp", "OnClick"), comp], "children": kids}


def attr_row():
    return {"name": "EquipAttrRow", "transform": rect((560, 40), anchor=(0.5, 1), pivot=(0.5, 1)),
            "components": [{"type": "Game.EquipAttrComp", "imgLock": ref("ImgLock"), "txtDesc": ref("TxtDesc"),
                            "txtLockDesc": ref("TxtLockDesc")}],
            "children": [img("ImgLock", (30, 30), (-260, 0), active=False),
                         txt("TxtDesc", "", (500, 40)), txt("TxtLockDesc", "", (500, 40), active=False)]}


def equip_detail():
    # The detail's own text shows the level.
    kids, refs = equip_look("Dialog/", level=False)
    c = "Game.EquipDetail"
    dialog = node("Dialog", (700, 1000), comps=[image()], children=kids + [
        txt("TxtName", "", (500, 50), (0, 440), 30), txt("TxtQuality", "", (300, 40), (150, 380)),
        txt("TxtType", "EquipDetailType", (300, 40), (150, 330)), txt("TxtLevel", "EquipDetailLevel", (300, 40), (150, 280)),
        txt("TxtSubType", "EquipDetailSubType", (300, 40), (150, 230)),
        node("AttrList", (600, 400), (0, 0), [{"type": "Engine.ScrollRect", "content": ref("Dialog/AttrList/Content"),
                                               "horizontal": False}], [node("Content", (600, 0), anchor=(0.5, 1), pivot=(0.5, 1))]),
        with_target(btn("BtnUpgrade", (220, 80), (-220, -300), ".", c, "DoUpgrade", "EquipUpgrade",
                        children=[txt("TxtCost", "EquipUpgradeCost", (200, 30), (0, -50), 20)]),
                    guide_target(2, "Dialog/BtnUpgrade", key=GUIDE_EQUIP_UPGRADE)),
        node("BtnUpgradeMaxLv", (220, 80), (-220, -300), [text("EquipMaxLevel")], active=False),
        with_target(btn("BtnEquip", (220, 80), (220, -300), ".", c, "DoEquip", "EquipEquip"), guide_target(4, "Dialog/BtnEquip")),
        btn("BtnUnequip", (220, 80), (220, -300), ".", c, "DoUnequip", "EquipUnequip", active=False),
        btn("BtnDismantle", (220, 80), (0, -420), ".", c, "DoDismantle", "EquipDismantle"),
        btn("BtnClose", (120, 80), (270, 440), ".", c, "DoClose", "CommonClose"),
    ])
    comp = dict({"type": c, "txtName": ref("Dialog/TxtName"), "txtQuality": ref("Dialog/TxtQuality"),
                 "txtType": ref("Dialog/TxtType"), "txtLevel": ref("Dialog/TxtLevel"),
                 "txtSubType": ref("Dialog/TxtSubType"), "upgradeCost": ref("Dialog/BtnUpgrade/TxtCost"),
                 "attrPrefab": "MainScene/Equip/EquipAttrRow", "attrList": ref("Dialog/AttrList", "Engine.ScrollRect"),
                 "btUpgrade": ref("Dialog/BtnUpgrade", "Engine.Button"), "btEquip": ref("Dialog/BtnEquip", "Engine.Button"),
                 "btUnequip": ref("Dialog/BtnUnequip", "Engine.Button"),
                 "btDismantle": ref("Dialog/BtnDismantle", "Engine.Button"), "btUpgradeMaxLv": ref("Dialog/BtnUpgradeMaxLv"),
                 "dismantlePrefab": "MainScene/Equip/EquipDismantleSolo"}, **refs)
    comp["txtLevel"] = ref("Dialog/TxtLevel")
    return root("EquipDetail", [comp], [dialog])


def styles(prefix):
    return [{"node": ref(prefix + "Style0"), "txtIron": ref(prefix + "Style0/TxtIron")},
            {"node": ref(prefix + "Style1"), "txtCoin": ref(prefix + "Style1/TxtCoin"), "txtIron": ref(prefix + "Style1/TxtIron")}]


def style_nodes(pos):
    return [node("Style0", (400, 60), pos, children=[txt("TxtIron", "DismantleIron", (300, 50))], active=False),
            node("Style1", (400, 120), pos, children=[txt("TxtCoin", "DismantleCoin", (300, 50), (0, 30)),
                                                       txt("TxtIron", "DismantleIron", (300, 50), (0, -30))], active=False)]


def dismantle_solo():
    kids, refs = equip_look("Dialog/")
    refs.pop("txtLevel")
    c = "Game.EquipDismantleSolo"
    dialog = node("Dialog", (600, 700), comps=[image()], children=kids + style_nodes((0, -150)) + [
        txt("TxtName", "", (500, 50), (0, 280), 28),
        btn("BtnDismantle", (240, 80), (-140, -280), ".", c, "DoDismantle", "EquipDismantle"),
        btn("BtnClose", (240, 80), (140, -280), ".", c, "DoClose", "CommonClose"),
    ])
    comp = dict({"type": c, "txtName": ref("Dialog/TxtName"), "txtLevel": ref("Dialog/ImgQualityBase/NodeLevel/TxtLevel"),
                 "styles": styles("Dialog/")}, **refs)
    return root("EquipDismantleSolo", [comp], [dialog])


def dismantle_result():
    c = "Game.EquipDismantleViewResult"
    dialog = node("Dialog", (600, 500), comps=[image()], children=style_nodes((0, 40)) + [
        txt("TxtTitle", "DismantleResultTitle", (400, 50), (0, 200), 30),
        btn("BtnClose", (240, 80), (0, -180), ".", c, "DoClose", "CommonClose")])
    return root("EquipDismantleViewResult", [{"type": c, "styles": styles("Dialog/")}], [dialog])


def dismantle_solo_result():
    c = "Game.EquipDismantleSoloResult"
    dialog = node("Dialog", (600, 500), comps=[image()], children=[
        txt("TxtCoin", "DismantleCoin", (300, 50), (0, 70)),
        txt("TxtIron", "DismantleIron", (300, 50), (0, 10)),
        txt("TxtTitle", "DismantleResultTitle", (400, 50), (0, 200), 30),
        btn("BtnClose", (240, 80), (0, -180), ".", c, "DoClose", "CommonClose")])
    return root("EquipDismantleSoloResult", [{"type": c, "txtCoin": ref("Dialog/TxtCoin"), "txtIron": ref("Dialog/TxtIron")}],
                [dialog])


def select_row():
    c = "Game.EquipDismantleSelectComp"
    return {"name": "DismantleSelectRow", "transform": rect((300, 70), anchor=(0.5, 1), pivot=(0.5, 0.5)),
            "components": [image(), button("", c, "OnClick"),
                           {"type": c, "imgIcon": ref("ImgIcon"), "txtName": ref("TxtName"), "imgQuality": ref("ImgQuality"),
                            "selSprite": "MainScene/Equip/quality2", "unselSprite": "MainScene/Equip/quality1"}],
            "children": [img("ImgQuality", (60, 60), (-110, 0)), img("ImgIcon", (50, 50), (-110, 0)),
                         txt("TxtName", "", (200, 50), (40, 0))]}


def fuse_slot(i, pos, page):
    path = page + "Slot%d/" % i
    kids, refs = equip_look(path + "NodeEquip/")
    h = path + "NodeHintEquip/"
    hint = node("NodeHintEquip", (140, 140), active=False, children=[
        img("ImgQualityBase", (140, 140), children=[img("ImgQualityHigh", (140, 70), (0, 35), active=False),
                                                   img("ImgIcon", (110, 110)), img("ImgTag", (36, 36), (-50, 50))])])
    comp = dict({"type": "Game.FuseComp", "nodeEquip": ref(path + "NodeEquip"),
                 "nodeIsEquiped": ref(path + "NodeEquip/NodeIsEquiped"),
                 "nodeHintEquip": ref(path + "NodeHintEquip"), "hintImgQualityBase": ref(h + "ImgQualityBase"),
                 "hintImgQualityHigh": ref(h + "ImgQualityBase/ImgQualityHigh"), "hintImgTag": ref(h + "ImgQualityBase/ImgTag"),
                 "hintImgIcon": ref(h + "ImgQualityBase/ImgIcon")}, **refs)
    return node("Slot%d" % i, (150, 150), pos, [image(), button(page[:-1], "Game.FuseView", "DoUnselect", i), comp], [
        node("NodeEquip", (140, 140), active=False,
             children=kids + [node("NodeIsEquiped", (40, 40), (-50, -50), [image()], active=False)]), hint])


def enhance_view():
    v = "Game.EquipEnhanceView"
    # Fuse page.
    fp = "Pages/FusePage/"
    # The main piece, then a slot for each cost piece a rule may ask for.
    fuse_children = [fuse_slot(i, (-330 + 220 * i, 520), fp) for i in range(4)]
    fuse_slots = [ref(fp + "Slot%d" % i, "Game.FuseComp") for i in range(4)]
    _base[0] = "Pages/FusePage/"
    fuse_list = node("List", (960, 700), (0, -200), [{"type": "Game.FuseEquipList",
        "eqList": ref("Pages/FusePage/List", "Engine.ScrollRect"), "eqCompPrefab": "MainScene/Equip/FuseCell",
        "eqCompWidth": 160, "eqCompHeight": 180, "fuseDotEffectPrefab": "MainScene/Equip/FuseDot"},
        {"type": "Engine.ScrollRect", "content": ref("Pages/FusePage/List/Content"), "horizontal": False}],
        [node("Content", (960, 0), anchor=(0, 1), pivot=(0, 1))])
    fuse_page = node("FusePage", (1000, 1500), (0, -100), [{"type": "Game.FuseView",
        "eqList": ref("Pages/FusePage/List", "Game.FuseEquipList"), "eqComps": fuse_slots,
        "btFuse": ref("Pages/FusePage/BtnFuse", "Engine.Button"), "resultPrefab": "MainScene/Equip/FuseResult"}],
        fuse_children + [fuse_list, btn("BtnFuse", (260, 90), (0, 330), "Pages/FusePage", "Game.FuseView", "DoFuse",
                                         "EquipFuse", active=False)])
    # Dismantle page.
    d = "Game.EquipDismantleView"
    dis_list = node("List", (960, 900), (0, 100), [{"type": "Game.DismantleEquipList",
        "eqList": ref("Pages/DismantlePage/List", "Engine.ScrollRect"), "eqCompPrefab": "MainScene/Equip/FuseCell",
        "eqCompWidth": 160, "eqCompHeight": 180},
        {"type": "Engine.ScrollRect", "content": ref("Pages/DismantlePage/List/Content"), "horizontal": False}],
        [node("Content", (960, 0), anchor=(0, 1), pivot=(0, 1))])
    select = node("HeroSelect", (320, 400), (300, 400), [image(), {"type": "Game.EquipDismantleSelect",
        "selectList": ref("Pages/DismantlePage/HeroSelect", "Engine.ScrollRect"),
        "selectCompPrefab": "MainScene/Equip/DismantleSelectRow"},
        {"type": "Engine.ScrollRect", "content": ref("Pages/DismantlePage/HeroSelect/Content"), "horizontal": False}],
        [node("Content", (320, 0), anchor=(0.5, 1), pivot=(0.5, 1))], active=False)
    dis_page = node("DismantlePage", (1000, 1500), (0, -100), [{"type": d,
        "eqList": ref("Pages/DismantlePage/List", "Game.DismantleEquipList"), "styles": styles("Pages/DismantlePage/"),
        "btDismantle": ref("Pages/DismantlePage/BtnDismantle", "Engine.Button"),
        "nodeQualitySelect": ref("Pages/DismantlePage/HeroSelect", "Game.EquipDismantleSelect"),
        "nodeQualitySelectShowImage": ref("Pages/DismantlePage/BtnHeroFilter/Arrow"),
        "resultPrefab": "MainScene/Equip/EquipDismantleViewResult"}],
        [dis_list, select] + style_nodes((0, -480)) + [
            btn("BtnDismantle", (260, 90), (0, -620), "Pages/DismantlePage", d, "DoDismantle", "EquipDismantle", active=False),
            btn("BtnHeroFilter", (200, 70), (380, 620), "Pages/DismantlePage", d, "DoSwitchQualitySelectShow",
                "DismantleHeroFilter", children=[img("Arrow", (30, 30), (80, 0))])])
    # Shop page.
    s = "Game.EquipShopView"
    entries, infos = [], []
    for i in range(3):
        # A piece on sale has no level yet.
        kids, refs = equip_look(level=False)
        refs.pop("txtLevel")
        path = "Pages/ShopPage/Item%d/" % i
        entries.append(node("Item%d" % i, (300, 420), (-320 + 320 * i, 300), [image()], kids + [
            txt("TxtName", "", (280, 40), (0, 110)),
            node("NodeSelled", (200, 60), (0, -120), [text("EquipShopSelled")], active=False),
            btn("BtnSell", (220, 80), (0, -160), "Pages/ShopPage", s, "DoSell", arg=i,
                children=[txt("TxtCost", "EquipShopCost", (200, 60), font=24)])]))
        infos.append({"txtName": ref(path + "TxtName"), "txtCost": ref(path + "BtnSell/TxtCost"),
                      "imgQualityBase": ref(path + "ImgQualityBase"), "imgQualityHigh": ref(path + "ImgQualityBase/ImgQualityHigh"),
                      "imgTag": ref(path + "ImgQualityBase/ImgTag"), "imgIcon": ref(path + "ImgQualityBase/ImgIcon"),
                      "subTypeTag": ref(path + "ImgQualityBase/SubTypeTag"), "nodeSelled": ref(path + "NodeSelled"),
                      "btSell": ref(path + "BtnSell", "Engine.Button")})
    shop_page = node("ShopPage", (1000, 1500), (0, -100), [{"type": s, "shopItems": infos,
        "nodeFreeRefresh": ref("Pages/ShopPage/BtnFreeRefresh"), "nodeDiamondRefresh": ref("Pages/ShopPage/BtnDiamondRefresh"),
        "txtRefreshCost": ref("Pages/ShopPage/BtnDiamondRefresh/TxtCost"), "freeRefreshTime": ref("Pages/ShopPage/TxtRefreshTime")}],
        entries + [
            btn("BtnFreeRefresh", (260, 90), (0, -100), "Pages/ShopPage", s, "DoRefresh", "EquipShopFreeRefresh"),
            btn("BtnDiamondRefresh", (260, 90), (0, -100), "Pages/ShopPage", s, "DoRefresh", "EquipShopDiamondRefresh",
                active=False, children=[txt("TxtCost", "EquipShopRefreshCost", (200, 40), (0, -60), 22)]),
            txt("TxtRefreshTime", "EquipShopRefreshTime", (400, 40), (0, -200), active=False)])
    _base[0] = ""
    tabs = []
    tab_btns = []
    for i, (name, key) in enumerate([("TabFuse", "EquipTabFuse"), ("TabDismantle", "EquipTabDismantle"), ("TabShop", "EquipTabShop")]):
        tab_btns.append(btn(name, (300, 90), (-320 + 320 * i, -850), "", v, "DoSwitchTab", key, arg=i))
    for page, tab in [("FusePage", "TabFuse"), ("DismantlePage", "TabDismantle"), ("ShopPage", "TabShop")]:
        tabs.append({"node": ref("Pages/" + page), "tabBt": ref("Tabs/" + tab, "Engine.Button")})
    return root("EquipEnhanceView", [image(), {"type": v, "tabs": tabs}], [
        node("Pages", stretch=True, children=[fuse_page, dis_page, shop_page]),
        node("Tabs", (1000, 100), children=tab_btns),
        btn("BtnClose", (160, 80), (430, 880), "", v, "DoClose", "CommonClose")])


def fuse_result():
    c = "Game.FuseResult"

    def result_node(name, pos):
        kids, refs = equip_look()
        return node(name, (150, 150), pos, [image(), dict({"type": "Game.FuseResultNode"},
            **{k: ref("Nodes/" + name + "/" + v["ref"]) for k, v in refs.items()})], kids)

    def line(name):
        return node(name, (10, 10), comps=[{"type": "Engine.LineRenderer"}, {"type": "FuseLighting"}], active=False)

    result_set = node("ResultSet", (800, 500), (0, -300), active=False, children=[
        txt("TxtName", "", (500, 50), (0, 200), 30), txt("TxtQuality", "", (300, 40), (0, 150)),
        node("Level", (700, 60), (0, 60), children=[txt("Title", "FuseResultMaxLevel", (200, 50), (-250, 0)),
                                                     txt("TxtFrom", "{0}", (100, 50), (0, 0)), txt("TxtTo", "{0}", (100, 50), (200, 0))]),
        node("Attr", (700, 60), (0, -20), children=[txt("TxtName", "", (200, 50), (-250, 0)),
                                                     txt("TxtFrom", "{0}", (100, 50), (0, 0)), txt("TxtTo", "{0}", (100, 50), (200, 0))]),
        node("ExtraAttr", (700, 60), (0, -100), [image()], [txt("TxtDesc", "FuseResultExtraAttr", (600, 50))], active=False)])
    comp = {"type": c, "equipNodes": [ref("Nodes/Main", "Game.FuseResultNode"), ref("Nodes/CostA", "Game.FuseResultNode"),
                                      ref("Nodes/CostB", "Game.FuseResultNode")],
            "txtFromLevel": ref("ResultSet/Level/TxtFrom"), "txtToLevel": ref("ResultSet/Level/TxtTo"),
            "txtAttrName": ref("ResultSet/Attr/TxtName"), "txtAttrFromValue": ref("ResultSet/Attr/TxtFrom"),
            "txtAttrToValue": ref("ResultSet/Attr/TxtTo"), "txtName": ref("ResultSet/TxtName"),
            "txtQuality": ref("ResultSet/TxtQuality"), "extraAttrDesc": ref("ResultSet/ExtraAttr/TxtDesc"),
            "lightingEffect": ref("Nodes/LineA", "FuseLighting"), "lightingEffect2": ref("Nodes/LineB", "FuseLighting"),
            "compEndYPos": 480, "imgLight": ref("Light"), "resultSet": ref("ResultSet"),
            "levelTransform": ref("ResultSet/Level"), "attrTransform": ref("ResultSet/Attr"),
            "extraAttrNode": ref("ResultSet/ExtraAttr"), "extraAttrBg": ref("ResultSet/ExtraAttr", "Engine.Image")}
    return root("FuseResult", [image(), {"type": "Engine.AudioSource"}, comp, button("", c, "DoClose")], [
        img("Light", (400, 400), (0, 0), active=False),
        node("Nodes", (1000, 400), children=[result_node("Main", (0, 0)), result_node("CostA", (-300, 0)),
                                             result_node("CostB", (300, 0)), line("LineA"), line("LineB")]),
        result_set])


# ---- Hero screens ----------------------------------------------------------------------------

def stars(path):
    return node("Stars", (150, 30), (0, -60), [{"type": "Game.HeroStar",
        "imgStars": [ref(path + "Stars/S%d" % i) for i in range(1, 6)]}],
        [img("S%d" % i, (30, 30)) for i in range(1, 6)])


def opend_tile(i, path):
    p = path + "Tile%d/" % i
    return node("Tile%d" % i, (300, 320), (-320 + 320 * i, 20), [image(), button(p[:-1], "Game.HeroOpendNode", "OnClick"),
        guide_target(2, p[:-1], [ref(p[:-1], "Game.HeroOpendNode")]),
        {"type": "Game.HeroOpendNode", "imgQuality": ref(p + "ImgQuality"), "imgIcon": ref(p + "ImgQuality/ImgIcon"),
         "heroStar": ref(p + "ImgQuality/Stars", "Game.HeroStar"), "pgSoul": ref(p + "PgSoul", "Engine.Slider"),
         "txtSoul": ref(p + "PgSoul/TxtSoul"), "openView": "MainScene/Hero/HeroMain",
         "dotParam": dot_param(p + "DotStar", p + "DotEquip")}],
        [img("ImgQuality", (240, 240), (0, 30), children=[img("ImgIcon", (200, 200)), stars(p + "ImgQuality/")]),
         node("PgSoul", (240, 30), (0, -120), [{"type": "Engine.Slider", "fillRect": ref(p + "PgSoul/Fill")}],
              [node("Fill", (240, 30), comps=[image()], stretch=True), txt("TxtSoul", "HeroSoulProgress", (240, 30), font=20)]),
         dot("DotStar", 6, (130, 150), p), dot("DotEquip", 5, (130, 110), p)])


def unlock_tile(i, path):
    p = path + "Tile%d/" % i
    c = "Game.HeroUnlockNode"
    return node("Tile%d" % i, (300, 380), (-320 + 320 * i, 20), [image(), button(p[:-1], c, "OnClick"),
        {"type": c, "imgQuality": ref(p + "ImgQuality"), "imgIcon": ref(p + "ImgQuality/ImgIcon"),
         "pgSoul": ref(p + "PgSoul", "Engine.Slider"), "txtSoul": ref(p + "PgSoul/TxtSoul"),
         "nodeTxtUnlock": ref(p + "NodeTxtUnlock"), "txtUnlockDesc": ref(p + "NodeTxtUnlock/TxtDesc"),
         "nodeDiamondUnlock": ref(p + "NodeDiamondUnlock"), "txtDiamondUnlockCost": ref(p + "NodeDiamondUnlock/BtnUnlock/TxtCost"),
         "nodePaymentUnlock": ref(p + "NodePaymentUnlock"), "txtPaymentUnlockCost": ref(p + "NodePaymentUnlock/BtnUnlock/TxtCost"),
         "openView": "MainScene/Hero/HeroTmplView", "unlockView": "MainScene/Hero/NewHeroUnlock",
         "dotParam": dot_param(p + "Dot")}],
        [img("ImgQuality", (240, 240), (0, 60), children=[img("ImgIcon", (200, 200))]),
         node("PgSoul", (240, 30), (0, -80), [{"type": "Engine.Slider", "fillRect": ref(p + "PgSoul/Fill")}],
              [node("Fill", (240, 30), comps=[image()], stretch=True), txt("TxtSoul", "HeroSoulProgress", (240, 30), font=20)]),
         node("NodeTxtUnlock", (260, 50), (0, -130), children=[txt("TxtDesc", "", (260, 50), font=20)], active=False),
         node("NodeDiamondUnlock", (260, 80), (0, -140), active=False, children=[
             btn("BtnUnlock", (240, 70), (0, 0), p[:-1], c, "DoUnlockHero",
                 children=[txt("TxtCost", "HeroDiamondUnlockCost", (220, 60), font=22)])]),
         node("NodePaymentUnlock", (260, 80), (0, -140), active=False, children=[
             btn("BtnUnlock", (240, 70), (0, 0), p[:-1], c, "DoUnlockHero",
                 children=[txt("TxtCost", "HeroPaymentUnlockCost", (220, 60), font=22)])]),
         dot("Dot", 12, (130, 170), p)])


def hero_row(kind):
    if kind == "opend":
        tiles = [opend_tile(i, "") for i in range(3)]
        comp = {"type": "Game.HeroOpendHorizontal", "heroNodes": [ref("Tile%d" % i, "Game.HeroOpendNode") for i in range(3)]}
        return {"name": "HeroOpendRow", "transform": rect((1000, 360), anchor=(0.5, 1)), "components": [comp], "children": tiles}
    tiles = [unlock_tile(i, "") for i in range(3)]
    comp = {"type": "Game.HeroUnlockHorizontal", "heroNodes": [ref("Tile%d" % i, "Game.HeroUnlockNode") for i in range(3)]}
    return {"name": "HeroUnlockRow", "transform": rect((1000, 420), anchor=(0.5, 1)), "components": [comp], "children": tiles}


def hero_list_page(p):
    """The hero page's subtree; `p` is the path from the template or scene root to it ("" at the root)."""
    return node("HeroList", (1000, 1500), (0, -50), [{"type": "Game.HeroList",
        "heroOpendPrefab": "MainScene/Hero/HeroOpendRow", "heroUnlockTitle": ref(p + "Scroll/Content/UnlockTitle"),
        "heroUnlockPrefab": "MainScene/Hero/HeroUnlockRow", "scrollComp": ref(p + "Scroll", "Engine.ScrollRect")}],
        [node("Scroll", (1000, 1500), comps=[{"type": "Engine.ScrollRect", "content": ref(p + "Scroll/Content"),
                                                 "horizontal": False}],
              children=[node("Content", (1000, 0), anchor=(0.5, 1), pivot=(0.5, 1), children=[
                  node("UnlockTitle", (1000, 80), anchor=(0.5, 1), comps=[text("HeroUnlockTitle", 30)])])])])


def equip_slot(i, equip_type, pos, path):
    kids, refs = equip_look(path)
    kids.append(dot("Dot", 4, (60, 60), path))
    refs["dotParam"] = dot_param(path + "Dot")
    n = node("Slot%d" % i, (150, 150), pos, [image(), button(path[:-1], "Game.EquipComp", "DoEquipClick"),
        dict({"type": "Game.EquipComp", "nodeLevel": ref(path + "ImgQualityBase/NodeLevel"),
              "openPrefab": "MainScene/Equip/EquipDetail", "equipType": equip_type,
              "hasEquipSubType": False}, **refs)], kids)
    if i == 0:
        with_target(n, guide_target(1, path[:-1], key=GUIDE_EQUIP_UPGRADE))
    return n


def hero_main():
    c = "Game.HeroMain"
    e = "PageEquip/"
    slots = [equip_slot(i, t, (-400 + 160 * i, 520), e + "Slot%d/" % i) for i, t in enumerate([1, 2, 3, 4, 5, 5])]
    page_equip = node("PageEquip", (1000, 1300), (0, -300), active=False, children=slots + [
        node("Bag", (960, 720), (0, -60), [{"type": "Game.BagEquipList", "eqList": ref(e + "Bag", "Engine.ScrollRect"),
                                            "eqCompPrefab": "MainScene/Equip/BagEquipCell", "eqCompWidth": 160, "eqCompHeight": 180},
                                           {"type": "Engine.ScrollRect", "content": ref(e + "Bag/Content"), "horizontal": False}],
             [node("Content", (960, 0), anchor=(0, 1), pivot=(0, 1))]),
        btn("BtnFilter", (260, 70), (-300, 400), "", c, "OnClickEquipFilter",
            children=[txt("TxtFilter", "equipType_all", (240, 60), font=22)]),
        btn("BtnFuse", (260, 70), (300, 400), "", c, "OnClickFuse", "HeroEquipEnhance")])
    s = "PageStar/"
    page_star = node("PageStar", (1000, 1300), (0, -300), active=False, children=[
        node("PgSoul", (500, 40), (0, 560), [{"type": "Engine.Slider", "fillRect": ref(s + "PgSoul/Fill")}],
             [node("Fill", (500, 40), comps=[image()], stretch=True), txt("TxtSoul", "HeroSoulProgress", (500, 40))]),
        btn("BtnSource", (160, 60), (360, 560), "", c, "DoShowSource", "HeroSource"),
        node("SkillView", (900, 600), (0, 150), [{"type": "Game.HeroStarSkillView", "skillList": ref(s + "SkillView", "Engine.ScrollRect"),
                                                  "skillCompPrefab": "MainScene/Hero/HeroStarSkillNode"},
                                                 {"type": "Engine.ScrollRect", "content": ref(s + "SkillView/Content"), "horizontal": False}],
             [node("Content", (900, 0), anchor=(0.5, 1), pivot=(0.5, 1))]),
        node("NodeUpgrade", (600, 200), (220, -350), children=[
            btn("BtnUpgrade", (260, 90), (0, 0), "", c, "DoUpgrade", "HeroUpgradeStar",
                children=[txt("TxtCost", "HeroUpgradeCost", (240, 40), (0, -60), 22)])]),
        btn("BtnTry", (260, 90), (-220, -350), "", c, "DoTryPlay", "HeroTryPlay")])
    top = [txt("TxtQuality", "", (300, 50), (-300, 800)), txt("TxtName", "", (400, 60), (0, 800), 34),
           node("HeroImage", (500, 500), (0, 500), [{"type": "HeroRawImage"}]),
           stars(""),
           txt("TxtMaxHp", "HeroMaxHp", (300, 50), (-250, 200)), txt("TxtMaxHpAdd", "HeroAddValue", (200, 50), (-60, 200)),
           txt("TxtAttack", "HeroAttack", (300, 50), (150, 200)), txt("TxtAttackAdd", "HeroAddValue", (200, 50), (340, 200)),
           btn("BtnStar", (240, 80), (-150, 100), "", c, "DoShowPageStar", "HeroPageStar", children=[dot("Dot", 6, (110, 30), "BtnStar/")]),
           with_target(btn("BtnEquip", (240, 80), (150, 100), "", c, "DoShowPageEquip", "HeroPageEquip",
                           children=[dot("Dot", 5, (110, 30), "BtnEquip/")]),
                       guide_target(1, "BtnEquip", key=GUIDE_EQUIP_FIRST_WAY)),
           btn("BtnLeft", (100, 100), (-440, 500), "", c, "DoSwitchLeft", "HeroLeft"),
           btn("BtnRight", (100, 100), (440, 500), "", c, "DoSwitchRight", "HeroRight"),
           btn("BtnReturn", (160, 80), (-420, 880), "", c, "DoReturn", "CommonClose"),
           node("PowerUpNode", (600, 200), (0, 650)), node("PowerDownNode", (600, 200), (0, 650))]
    top[3]["transform"]["anchoredPosition"] = [0, 260]
    comp = {"type": c, "txtQuality": ref("TxtQuality"), "txtName": ref("TxtName"), "heroRawImage": ref("HeroImage", "HeroRawImage"),
            "heroStar": ref("Stars", "Game.HeroStar"), "txtMaxHp": ref("TxtMaxHp"), "txtMaxHpAdd": ref("TxtMaxHpAdd"),
            "txtAttack": ref("TxtAttack"), "txtAttackAdd": ref("TxtAttackAdd"), "pgSoul": ref(s + "PgSoul", "Engine.Slider"),
            "txtSoul": ref(s + "PgSoul/TxtSoul"), "btSource": ref(s + "BtnSource", "Engine.Button"),
            "heroOriginPrefab": "MainScene/Hero/HeroOrigin", "skillView": ref(s + "SkillView", "Game.HeroStarSkillView"),
            "nodeUpgrade": ref(s + "NodeUpgrade"), "btTry": ref(s + "BtnTry", "Engine.Button"),
            "btUpgrade": ref(s + "NodeUpgrade/BtnUpgrade", "Engine.Button"), "txtUpgradeCost": ref(s + "NodeUpgrade/BtnUpgrade/TxtCost"),
            "equipComps": [ref(e + "Slot%d" % i, "Game.EquipComp") for i in range(6)],
            "bagEquipList": ref(e + "Bag", "Game.BagEquipList"), "equipEnhancePrefab": "MainScene/Equip/EquipEnhanceView",
            "txtBagEquipFilter": ref(e + "BtnFilter/TxtFilter"), "pageStar": ref("PageStar"), "pageEquip": ref("PageEquip"),
            "btStar": ref("BtnStar", "Engine.Button"), "btEquip": ref("BtnEquip", "Engine.Button"),
            "btSwitchLeft": ref("BtnLeft", "Engine.Button"), "btSwitchRight": ref("BtnRight", "Engine.Button"),
            "dotParam": dot_param("BtnStar/Dot", "BtnEquip/Dot"), "powerUpPrefab": "MainScene/Hero/HeroPowerUp", "powerUpNode": ref("PowerUpNode"),
            "powerDownPrefab": "MainScene/Hero/HeroPowerDown", "powerDownNode": ref("PowerDownNode"),
            "powerDownMaxHp": "MaxHp - {0:D}", "powerDownAttack": "Attack - {0:D}"}
    return root("HeroMain", [image(), comp], top + [page_star, page_equip])


def hero_tmpl_view():
    c = "Game.HeroTmplView"
    comp = {"type": c, "txtQuality": ref("TxtQuality"), "txtName": ref("TxtName"), "heroRawImage": ref("HeroImage", "HeroRawImage"),
            "heroStar": ref("Stars", "Game.HeroStar"), "txtMaxHp": ref("TxtMaxHp"), "txtAttack": ref("TxtAttack"),
            "skillView": ref("SkillView", "Game.HeroStarSkillView"), "pgSoul": ref("PgSoul", "Engine.Slider"),
            "txtSoul": ref("PgSoul/TxtSoul"), "btSource": ref("BtnSource", "Engine.Button"),
            "heroOriginPrefab": "MainScene/Hero/HeroOrigin", "unlockView": "MainScene/Hero/NewHeroUnlock",
            "heroMainView": "MainScene/Hero/HeroMain", "btSwitchLeft": ref("BtnLeft", "Engine.Button"),
            "btSwitchRight": ref("BtnRight", "Engine.Button"), "nodeChapterUnlock": ref("NodeChapterUnlock"),
            "nodeDiamondUnlock": ref("NodeDiamondUnlock"), "txtDiamondUnlockCost": ref("NodeDiamondUnlock/BtnUnlock/TxtCost"),
            "nodePaymentUnlock": ref("NodePaymentUnlock"), "txtPaymentUnlockCost": ref("NodePaymentUnlock/BtnUnlock/TxtCost")}
    st = stars("")
    st["transform"]["anchoredPosition"] = [0, 260]
    return root("HeroTmplView", [image(), comp], [
        txt("TxtQuality", "", (300, 50), (-300, 800)), txt("TxtName", "", (400, 60), (0, 800), 34),
        node("HeroImage", (500, 500), (0, 500), [{"type": "HeroRawImage"}]), st,
        txt("TxtMaxHp", "HeroMaxHp", (300, 50), (-200, 200)), txt("TxtAttack", "HeroAttack", (300, 50), (200, 200)),
        node("SkillView", (900, 600), (0, -150), [{"type": "Game.HeroStarSkillView", "skillList": ref("SkillView", "Engine.ScrollRect"),
                                                  "skillCompPrefab": "MainScene/Hero/HeroStarSkillNode"},
                                                 {"type": "Engine.ScrollRect", "content": ref("SkillView/Content"), "horizontal": False}],
             [node("Content", (900, 0), anchor=(0.5, 1), pivot=(0.5, 1))]),
        node("PgSoul", (500, 40), (0, 120), [{"type": "Engine.Slider", "fillRect": ref("PgSoul/Fill")}],
             [node("Fill", (500, 40), comps=[image()], stretch=True), txt("TxtSoul", "HeroSoulProgress", (500, 40))]),
        btn("BtnSource", (160, 60), (360, 120), "", c, "DoShowSource", "HeroSource"),
        node("NodeChapterUnlock", (300, 90), (200, -600), active=False, children=[
            btn("BtnUnlock", (260, 90), (0, 0), "", c, "DoUnlockBySoul", "HeroUnlockBySoul")]),
        node("NodeDiamondUnlock", (300, 90), (200, -600), active=False, children=[
            btn("BtnUnlock", (260, 90), (0, 0), "", c, "DoUnlockHero",
                children=[txt("TxtCost", "HeroDiamondUnlockCost", (240, 80), font=24)])]),
        node("NodePaymentUnlock", (300, 90), (200, -600), active=False, children=[
            btn("BtnUnlock", (260, 90), (0, 0), "", c, "DoUnlockHero",
                children=[txt("TxtCost", "HeroPaymentUnlockCost", (240, 80), font=24)])]),
        btn("BtnTry", (260, 90), (-200, -600), "", c, "DoTryPlay", "HeroTryPlay"),
        btn("BtnLeft", (100, 100), (-440, 500), "", c, "DoSwitchLeft", "HeroLeft"),
        btn("BtnRight", (100, 100), (440, 500), "", c, "DoSwitchRight", "HeroRight"),
        btn("BtnReturn", (160, 80), (-420, 880), "", c, "DoReturn", "CommonClose")])


def new_hero_unlock():
    c = "Game.NewHeroUnlock"
    return root("NewHeroUnlock", [image(), {"type": c, "textName": ref("Dialog/TxtName"), "textTitle": ref("Dialog/TxtTitle"),
                                            "textDesc": ref("Dialog/TxtDesc"), "heroRawImage": ref("Dialog/HeroImage", "HeroRawImage")}],
                [node("Dialog", (800, 1000), comps=[image()], children=[
                    txt("TxtTitle", "", (600, 50), (0, 420), 26), txt("TxtName", "", (600, 60), (0, 360), 36),
                    node("HeroImage", (500, 500), (0, 50), [{"type": "HeroRawImage"}]),
                    txt("TxtDesc", "", (700, 120), (0, -320), 24), txt("TxtHint", "NewHeroTapToClose", (600, 40), (0, -440), 20)])])


def hero_origin():
    c = "Game.HeroOrigin"
    return root("HeroOrigin", [{"type": c, "imgBg": ref("Dialog", "Engine.Image"), "txtDesc": ref("Dialog/TxtDesc"),
                                "heroSourcePrefab": "MainScene/Hero/HeroSource", "heroSourceNode": ref("Dialog/Sources")}],
                [node("Dialog", (700, 300), comps=[image()], children=[
                    txt("TxtDesc", "", (600, 60), (0, 100)), node("Sources", (600, 10), (0, 40), anchor=(0.5, 1)),
                    btn("BtnClose", (120, 70), (280, 120), "", c, "DoClose", "CommonClose")])])


def hero_source():
    return {"name": "HeroSource", "transform": rect((600, 100), anchor=(0.5, 1)),
            "components": [{"type": "Game.HeroSource", "imgIcon": ref("ImgIcon"), "txtTitle": ref("TxtTitle"), "txtDesc": ref("TxtDesc")}],
            "children": [img("ImgIcon", (80, 80), (-250, 0)), txt("TxtTitle", "", (400, 40), (40, 20), 24),
                         txt("TxtDesc", "", (400, 40), (40, -20), 20)]}


def power_text(name, key):
    return {"name": name, "transform": rect((500, 120)), "components": [{"type": "Game.HeroFloatStr", "txtStr": ref("TxtStr"), "lastTime": 1.5}],
            "children": [txt("TxtStr", key, (500, 120), font=28)]}


def skill_style(name, grey):
    return {"name": name, "transform": rect((880, 120)), "components": [image(), button("", "Game.HeroStarSkill", "OnClick"),
            {"type": "Game.HeroStarSkill", "txtDesc": ref("TxtDesc"), "heroStar": ref("Stars", "Game.HeroStar"),
             "hintPrefab": "MainScene/HintSkill"}],
            "children": [txt("TxtDesc", "HeroStarSkillGrey" if grey else "HeroStarSkillDesc", (700, 60), (60, 0), 22),
                         node("Stars", (150, 30), (-360, 0), [{"type": "Game.HeroStar", "imgStars": [ref("Stars/S%d" % i) for i in range(1, 6)]}],
                              [img("S%d" % i, (30, 30)) for i in range(1, 6)])]}


def skill_node():
    styles = ["MainScene/Hero/HeroStarSkillStyle"] * 3
    greys = ["MainScene/Hero/HeroStarSkillStyleGrey"] * 3
    return {"name": "HeroStarSkillNode", "transform": rect((880, 120), anchor=(0.5, 1)),
            "components": [{"type": "Game.HeroStarSkillNode", "stylePrefabs": styles, "styleGreyPrefabs": greys,
                            "styleNode": ref("StyleNode")}],
            "children": [node("StyleNode", (880, 120))]}


def main():
    save("Equip/BagEquipCell", bag_cell())
    save("Equip/FuseCell", fuse_cell())
    save("Equip/FuseDot", {"name": "FuseDot", "transform": rect((30, 30)), "components": [image()]})
    save("Equip/EquipAttrRow", attr_row())
    save("Equip/EquipDetail", equip_detail())
    save("Equip/EquipDismantleSolo", dismantle_solo())
    save("Equip/EquipDismantleViewResult", dismantle_result())
    save("Equip/EquipDismantleSoloResult", dismantle_solo_result())
    save("Equip/DismantleSelectRow", select_row())
    save("Equip/EquipEnhanceView", enhance_view())
    save("Equip/FuseResult", fuse_result())
    save("Hero/DotEffect", {"name": "DotEffect", "transform": rect((30, 30)), "components": [image()]})
    save("Hero/HeroOpendRow", hero_row("opend"))
    save("Hero/HeroUnlockRow", hero_row("unlock"))
    save("Hero/HeroMain", hero_main())
    save("Hero/HeroTmplView", hero_tmpl_view())
    save("Hero/NewHeroUnlock", new_hero_unlock())
    save("Hero/HeroOrigin", hero_origin())
    save("Hero/HeroSource", hero_source())
    save("Hero/HeroStarSkillNode", skill_node())
    save("Hero/HeroStarSkillStyle", skill_style("HeroStarSkillStyle", False))
    save("Hero/HeroStarSkillStyleGrey", skill_style("HeroStarSkillStyleGrey", True))
    save("Hero/HeroPowerUp", power_text("HeroPowerUp", "HeroPowerUpText"))
    save("Hero/HeroPowerDown", power_text("HeroPowerDown", "HeroPowerDownText"))
    # A stand-alone hero page, for tools and tests; the main view's hero page carries the same subtree.
    save("Hero/HeroList", hero_list_page(""))
    place_hero_page()


def place_hero_page():
    path = os.path.join(OUT, "MainView.prefab")
    with open(path) as f:
        view = json.load(f)
    pages = next(c for c in view["children"] if c["name"] == "Pages")
    content = next(c for c in pages["children"] if c["name"] == "Content")
    hero_page = next(c for c in content["children"] if c["name"] == "HeroPage")
    hero_page["children"] = [hero_list_page("Pages/Content/HeroPage/HeroList/")]
    bar = next(c for c in view["children"] if c["name"] == "TabBar")
    tab = next(c for c in bar["children"] if c["name"] == "TabHero")
    # The hero tab leads the first guide until the hero page shows a hero to open.
    target = guide_target(0, "TabBar/TabHero", key=GUIDE_EQUIP_FIRST_WAY)
    if target is not None:
        tab["components"] = [c for c in tab["components"] if c["type"] != "Game.GuideTarget"] + [target]
    with open(path, "w") as f:
        json.dump(view, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
