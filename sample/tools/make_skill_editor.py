#!/usr/bin/env python3
"""Writes the skill editor's scene, Scenes/SkillEditor.json: the tool bar, the lists of skills, triggers and actions, the
forms of the twelve kinds of parameter, the menu, the tip line, the confirm dialog and the colour picker, over a stage
where the hero faces its target."""

from editor_look import (ACCENT, BAR, BUTTON, CLEAR, DANGER, FIELD, GOLD, INK, MUTED, PANEL, UI_LAYER, box, button,
                         canvas, fill, instance, node, part, plate, scroll_list, says, tall, top_strip, words,
                         write_json)

ROW = 30
LABEL = 150
FORM_WIDTH = 500


def label(text, width=LABEL):
    return node("Label", fill(8, 0, 0, 0, high=(0, 1)) | {"sizeDelta": [width - 8, 0],
                                                          "anchoredPosition": [(width + 8) / 2, 0]},
                words(text, 15, MUTED))


def control_place():
    return fill(LABEL, 3, 8, 3)


def row(name, text, control):
    return node(name, plate(CLEAR), tall(ROW), children=[label(text), control])


def field(name, text, input_name):
    return row(name, text, instance("Input", input_name, control_place()))


def switch(name, text, toggle_name):
    return row(name, text, instance("Toggle", toggle_name, box((0, 0.5), LABEL, 0, 24, 24)))


def choice(name, text, dropdown_name):
    return row(name, text, instance("Dropdown", dropdown_name, control_place()))


def colour(name, text, button_name):
    return row(name, text, node(button_name, box((0, 0.5), LABEL, 0, 120, 24), plate("#ffffff"), part("Button")))


def form(name, title, *rows):
    """A kind's template: its title shares the first line with the copy and delete controls, which come in front."""
    heading = node("Title", top_strip(ROW, left=10, right=160), part("LayoutElement", ignoreLayout=True),
                   words(title, 16, GOLD))
    return node(name, box((0.5, 1), 0, 0, FORM_WIDTH, 100), plate("#ffffff", "Card"),
                part("VerticalLayoutGroup", spacing=2, padding=[8, 6, 6, 6], childControlWidth=True,
                     childControlHeight=True, childForceExpandWidth=True),
                part("ContentSizeFitter", verticalFit="PreferredSize"), active=False,
                children=[heading, *rows])


def vector(name, text, axes=("xInput", "YInput", "ZInput")):
    inputs = [instance("Input", axis, fill(LABEL + i * 110, 3, 0, 3, high=(0, 1)) | {
        "sizeDelta": [100, -6], "anchoredPosition": [LABEL + i * 110 + 50, 0]}) for i, axis in enumerate(axes)]
    return node(name, plate(CLEAR), tall(ROW), children=[label(text), *inputs])


def kind_templates():
    tips = [field("AssetPath", "资源路径", "AssetPathInPut"), field("TipsParent", "挂点", "TipsParenttInput"),
            field("LocalizationID", "多语言ID", "LocalizationIDInput"), colour("TipsColor", "颜色", "SetTipsColorBtn")]
    return [
        form("TempLateRotation", "旋转",
             switch("LookAtNode", "朝向节点", "LookAtNodeToggle"),
             field("LookAtNodeValue", "节点", "LookAtNodeValueInput"),
             switch("LookAtVector", "朝向角度", "LookAtVectorToggle"),
             field("X", "X", "xInput"), field("Y", "Y", "YInput"), field("Z", "Z", "ZInput")),
        form("TempLateAnimation", "动画",
             field("Animation", "动画名", "AnimationNameInput"), switch("ResetAction", "重置动作", "ResetToggle"),
             field("SetNormal", "Normal", "NormalInput")),
        form("TempLateEffects", "特效",
             field("AssetPath", "资源路径", "AssetPathInPut"), field("EffectParent", "父节点", "EffectParentInput"),
             field("EffectPos", "位置参考", "EffectPosInput"), field("EffectRotateTo", "朝向", "EffectRotateToInput"),
             choice("EffectMoveType", "飞行方式", "EffectMoveTypeDropdown"),
             field("FlyTimes", "飞行时间(ms)", "FlyTimeInput"), field("MoveToPos", "直线目标", "MoveToInput"),
             field("JumpToPos", "跳跃目标", "JumpToInput"), field("JumpPower", "跳跃高度", "JumpPowerInput"),
             field("JumpTimes", "跳跃次数", "JumpTimesInput"), field("BezierToPos", "曲线目标", "BezierToInput"),
             field("BezierPower", "曲线弯度", "BezierPowerInput"),
             switch("InitRotation", "初始旋转", "InitRotationToggle"), vector("Vector", "旋转 xyz"),
             switch("InitLocalPostion", "初始位置", "InitLocalPostionToggle"),
             vector("LocalPosVector", "位置 xyz"), switch("IgnoreBlack", "忽略黑屏", "IgnoreBlackToggle")),
        form("TempLateAudio", "音效", field("AudioClip", "音效名", "AudioClipInput")),
        form("TempLateDmagTips", "伤害数字", field("Times", "次数", "TimesInput")),
        form("TempLateDmagActiveObj", "显隐节点",
             field("Child", "子节点路径", "ChildNameInput"), switch("IsActive", "显示", "IsActiveToggle")),
        form("TempLateDmagPause", "暂停"),
        form("TempLateSkillNameTips", "技能名", *tips),
        form("TempLateValueChangeTips", "属性变化", *tips, choice("ProperyType", "属性", "ProperyTypeDropdown")),
        form("TempLateShakeCamera", "震屏",
             field("Strength", "强度", "StrengthInPut"), field("Vibrato", "频率", "vibratoInput")),
        form("TempLatePlayScreenTimeLine", "屏幕时间轴", field("TimeLineName", "时间轴名", "TimeLineInPut")),
        form("TempLateChangeOutLine", "描边", choice("OutLineType", "颜色", "OutLineDropdown")),
    ]


def common_templates():
    header = node("TemplateCommonDelete", plate(CLEAR), tall(ROW), active=False, children=[
        node("CopyLabel", box((1, 0.5), -92, 0, 40, ROW), words("复制", 15, MUTED, "MiddleRight")),
        instance("Toggle", "CopyToggle", box((1, 0.5), -64, 0, 24, 24)),
        button("DeleteBtn", "删除", box((1, 0.5), 0, 0, 56, 26), DANGER),
    ])
    return [header,
            {**field("TemplateCommonStart", "开始(ms)", "StartTimeInput"), "active": False},
            {**field("TemplateCommonDuration", "时长(ms)", "DurationInput"), "active": False}]


def entry(name, deletable):
    children = [node("Text", fill(14, 0, 44 if deletable else 8, 0), words("", 16))]
    if deletable:
        children.append(button("DeleteBtn", "×", box((1, 0.5), -6, 0, 30, 26), DANGER))
    return node(name, plate("#ffffff", "Card"), part("Button"), tall(36), active=False, children=children)


def titled_list(name, title, place, content, template, *more):
    heading = node("Heading", top_strip(34, left=12), words(title, 18, GOLD))
    listing = scroll_list("List", fill(8, 8, 4, 38), content, *more)
    return node(name, place, plate(PANEL), children=[heading, listing, template])


def list_panel():
    skills = titled_list("Skills", "技能", fill(8, 8, 8, 8, high=(1, 1)) | {"anchorMin": [0, 0.5],
                                                                          "sizeDelta": [-16, -12],
                                                                          "anchoredPosition": [0, -2]},
                         "SkillItems", entry("TemplateSkillItem", False))
    triggers = titled_list("Triggers", "触发器", fill(8, 8, 8, 8, high=(1, 0.5)) | {"sizeDelta": [-16, -12],
                                                                                 "anchoredPosition": [0, 2]},
                           "TriggerItems", entry("TemplateTriggerItem", True))
    left = node("Left", fill(0, 0, 0, 60, high=(0, 1)) | {"sizeDelta": [290, -60], "anchoredPosition": [145, -30]},
                children=[skills, triggers])
    actions = titled_list("Actions", "行为", box((0, 1), 290, -68, 230, 824), "ActionItems",
                          entry("TemplateActionItem", True), part("CanvasGroup"))
    forms = node("Forms", box((1, 1), -8, -68, 540, 824), plate(PANEL), children=[
        node("Heading", top_strip(34, left=12), words("参数", 18, GOLD)),
        scroll_list("List", fill(8, 8, 4, 38), "ActionParams", part("CanvasGroup"), spacing=8)])
    templates = node("ActionParamList", fill(), active=False, children=kind_templates() + common_templates())
    config = part("UIConfigSkill", SkillItemParent="#SkillItems",
                  TemplateSkillItem="#TemplateSkillItem", TriggerItemParent="#TriggerItems",
                  TemplateTriggerItem="#TemplateTriggerItem", ActionItemParent="#ActionItems",
                  TemplateActionItem="#TemplateActionItem", ActionParamParent="#ActionParams")
    return node("UIConfigSkill", fill(), config, children=[left, actions, forms, templates])


def tool_bar():
    buttons = [("SelectHeroButton", "选择英雄", ACCENT), ("SaveButton", "保存", BUTTON),
               ("PreviewButton", "预览", BUTTON), ("EnableListButton", "显示/隐藏列表", BUTTON)]
    bar = node("Bar", top_strip(56), plate(BAR), children=[
        node("Title", box((0, 0.5), 16, 0, 300, 40), words("技能表现编辑器", 22, GOLD)),
        *[button(name, text, box((0, 0.5), 330 + i * 150, 0, 140, 38), color)
          for i, (name, text, color) in enumerate(buttons)],
        node("Hint", box((1, 0.5), -16, 0, 520, 40),
             words("右键：菜单  中键拖动：转动英雄  Ctrl+D：粘贴  Tab：下一格", 14, MUTED, "MiddleRight")),
    ])
    mask = node("MaskButton", fill(), part("Image", color=CLEAR), part("Button"))
    main = part("UIMain", MaskButton="#MaskButton", SelectHeroButton="#SelectHeroButton", SaveButton="#SaveButton",
                PreviewButton="#PreviewButton", EnableListButton="#EnableListButton")
    return node("UIMain", fill(), main, children=[mask, bar])


def menu_entry(name):
    return node(name, plate("#ffffff", "Card"), part("Button"), tall(32), active=False,
                children=[node("Text", fill(12, 0, 8, 0), words("", 15))])


def menu_column(name, place, *children):
    return node(name, place, plate(BUTTON), part("VerticalLayoutGroup", spacing=2, padding=[4, 4, 4, 4],
                                                 childControlWidth=True, childControlHeight=True,
                                                 childForceExpandWidth=True),
                part("ContentSizeFitter", verticalFit="PreferredSize"), children=list(children))


def mouse_menu():
    def item(name, text):
        return node(name, plate(FIELD), part("Button"), tall(34),
                    children=[node("Text", fill(12, 0, 8, 0), words(text, 16))])

    main = menu_column("MainMenuContainer", box((0, 1), 0, 0, 170, 10),
                       item("AddTriggerBtn", "添加触发器"), item("AddActionButton", "添加行为"),
                       item("AddActionParamButton", "添加参数"), item("CopyActionParamButon", "粘贴参数"))
    triggers = menu_column("TriggerMenuContainer", box((0, 1), 176, 0, 220, 10), menu_entry("TriggerMenuTemplateGo"))
    actions = menu_column("ActionMenuContainer", box((0, 1), 176, 0, 220, 10), menu_entry("ActionMenuTemplateGo"))
    container = node("MenuContainer", box((0.5, 0.5), 0, 0, 0, 0) | {"pivot": [0, 1]},
                     children=[main, triggers, actions])
    menu = part("UIMouseMenu", MenuContainerTR="#MenuContainer", MainMenuContainer="#MainMenuContainer",
                AddTriggerBtn="#AddTriggerBtn", AddActionButton="#AddActionButton",
                AddActionParamButton="#AddActionParamButton", CopyActionParamButon="#CopyActionParamButon",
                TriggerMenuContainer="#TriggerMenuContainer", TriggerMenuTemplateGo="#TriggerMenuTemplateGo",
                ActionMenuContainer="#ActionMenuContainer", ActionMenuTemplateGo="#ActionMenuTemplateGo")
    return node("UIMouseMenu", fill(), menu, children=[container])


def tips():
    # Without a plate of its own, nothing is left on the screen when the words go.
    line = node("TipsText", box((0.5, 0), 0, 70, 520, 44), words("", 20, GOLD, "MiddleCenter", fontStyle="Bold"))
    return node("UITips", fill(), part("UITips", TipsText="#TipsText"), children=[line])


def confirm():
    window = node("Window", box((0.5, 0.5), 0, 0, 420, 180), plate(PANEL), children=[
        node("ConfirmText", top_strip(90, 20, 20, 20), words("", 20, INK, "MiddleCenter")),
        button("CancelButton", "取消", box((0.5, 0), -80, 24, 130, 40)),
        button("ConfirmButton", "确定", box((0.5, 0), 80, 24, 130, 40), ACCENT),
    ])
    dialog = part("UIConfrimTips", TipsText="#ConfirmText", ConfirmButton="#ConfirmButton",
                  CancelButton="#CancelButton")
    return node("UIConfrimTips", fill(), part("Image", color="#00000080"), dialog, children=[window])


def picker():
    return instance("ColorPicker", "ColorPicker", box((0.5, 0.5), 0, 0, 250, 230) | {"pivot": [0, 1]}, active=False)


def stand(name, x, toward):
    """Where a hero stands, with a wedge on the floor that points the way it faces: at the other hero. The models are
    round, so without it a hero seen from the side would seem to face the camera."""
    wedge = node("Facing", part("MeshFilter", mesh="@Engine/Meshes/Cone"),
                 part("MeshRenderer", materials=[{"type": "Material", "shader": "@Engine/Shaders/Lit",
                                                  "colors": {"_Color": "#ffc85a"}}]),
                 position=[0.75 * toward, 0.03, 0], rotation=[0, 0, -90 * toward], scale=[0.05, 0.55, 0.5])
    return node(name, position=[x, 0, 0], children=[wedge])


def previews():
    """What the previews of numbers and tips show: small canvases that stand in the world."""
    def floating(name, text, color):
        return node(name, part("RectTransform", sizeDelta=[300, 60]), part("Canvas", renderMode="WorldSpace"),
                    scale=[0.01, 0.01, 0.01], position=[0, 0.4, 0], active=False,
                    children=[node("Text", fill(), words(text, 18, color, "MiddleCenter", fontStyle="Bold"))])

    return node("Previews", children=[floating("Number", "-1234", "#ff5a4a"), floating("Tip", "", INK)])


def scene():
    controller = part("SkillEditorContorller", UiMain="#UIMain", UiConfigSkill="#UIConfigSkill", UiTips="#UITips",
                      UiMouseMenu="#UIMouseMenu", UiConfrimTips="#UIConfrimTips", ColorPickerControl="#ColorPicker")
    ui_canvas = node("Canvas", *canvas(renderMode="ScreenSpaceCamera", worldCamera="#UICamera"), layer=UI_LAYER,
                     children=[tool_bar(), list_panel(), tips(), mouse_menu(), confirm(), picker()])
    ui = node("UI", children=[
        node("UICamera", part("Camera", orthographic=True, depth=100, clearFlags="Depth", cullingMask=32),
             position=[0, -1000, 0]),
        ui_canvas])
    camera = node("SceneCamera", part("Camera", isMain=True, fieldOfView=28, clearFlags="SolidColor",
                                      backgroundColor="#2a3142", cullingMask=1),
                  position=[0, 3.6, -9], rotation=[15, 0, 0])
    sun = node("Light", part("Light", color="#fff4e0", intensity=1.1), rotation=[50, -30, 0])
    # Wide and deep enough to reach the window's lower edge and its sides, whatever the window's shape.
    ground = node("Ground", part("MeshFilter", mesh="@Engine/Meshes/Plane"),
                  part("MeshRenderer", materials=["@Resources/SkillEditor/Ground"]), position=[0, 0, 6],
                  scale=[4, 1, 2.4])
    return {"objects": [node("SkillEditor", controller, children=[previews()]), camera, sun, ground,
                        stand("1_center_3", -0.9, 1), stand("2_center_3", 0.9, -1), node("EffectLayer"), ui]}


if __name__ == "__main__":
    write_json("Scenes/SkillEditor", scene())
