// An editor of the live remote configuration, inside the developer menu. An edit lasts until the app quits: the copy
// that closing writes is for reading, and nothing loads it.
#pragma once

#include <map>

#include "game/data/config/remote_config_data.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"

namespace game::devtools {

enum class FieldType { Text, Float, Int, Bool, Class, Color };

// One field of RemoteConfigData, to be read and written as text.
struct FieldInfo {
    std::string name;
    FieldType type = FieldType::Text;
    std::function<std::string(const RemoteConfigData&)> read;
    // False, with the record unchanged, when the text is no value of the field's type.
    std::function<bool(RemoteConfigData&, const std::string&)> write;
};

// Its public fields in declaration order, with "enableRemoteSync" first when there is one.
std::vector<FieldInfo> GetAllField();

struct RowDataRemote {
    std::string name;
    std::optional<FieldInfo> fieldInfo;  // absent for a header
};

// The base of a field's row.
class UIComponent : public Component {
public:
    using Message = std::function<void(const std::string&)>;

    Ref<Text> labelTxt;
    std::optional<FieldInfo> fieldInfo;
    Message onMessage;

    virtual void Init(const FieldInfo& field, Message message);
    virtual std::string GetValue() const { return {}; }
    virtual void SetValue(const std::string& /*value*/) {}

    std::string GetLabel() const { return labelTxt->text; }
    void SetLabel(std::string text) const { labelTxt->text = std::move(text); }
};

class UICheckBox : public UIComponent {
public:
    Ref<Toggle> toggle;

    void Init(const FieldInfo& field, Message message) override;
    std::string GetValue() const override { return toggle->isOn ? "true" : "false"; }
    void SetValue(const std::string& value) override { toggle->isOn = value == "true"; }
};

class UITextBox : public UIComponent {
public:
    Ref<TextInput> inputField;

    void Init(const FieldInfo& field, Message message) override;
    std::string GetValue() const override { return inputField->text; }
    void SetValue(const std::string& value) override;

private:
    void OnEndEdit(const std::string& typed);

    std::string shown;  // what the row was filled with: leaving it as it is edits nothing
};

class UIHeader : public Component {
public:
    Ref<Text> titleTxt;

    void Init(const std::string& title);
};

class RemoteConfigDev : public Component {
public:
    static constexpr std::string_view LOCALCONFIG = "LocalConfig";
    static constexpr float kHeaderHeight = 150;
    static constexpr float kRowHeight = 100;

    // For the object made from "devtools/config_editor".
    static Ref<RemoteConfigDev> Wire(Object& editor);

    Ref<Object> scrollerData;  // the list's content
    Ref<Text> txtMessage;
    Ref<TextInput> ifSearch;
    Ref<Button> btnSearch, btnShareFileLocal, btnClose;
    std::vector<RowDataRemote> data;
    // The title of a header row shown just before the field of that name.
    std::map<std::string, std::string, std::less<>> headerData;

    void Show() const { Self().Show(); }
    void Hide() const { Self().Hide(); }
    void LoadData(const std::optional<std::string>& search = {});
    void ShowSearch(const std::string& search);
    void OnButtonSearchClick();
    void IfSearchOnValueChanged(const std::string& text);
    void OnResult(const std::string& message);
    void OnButtonCloseClick();
    void SaveLocalConfig() const;
    static std::filesystem::path GetLocalConfigPath();
    void OnButtonShareFileLocalClick() const;

    int GetNumberOfCells() const { return static_cast<int>(data.size()); }
    float GetCellViewSize(int row) const;
    Object& GetCellView(int row);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void ReloadData();
};

}  // namespace game::devtools
