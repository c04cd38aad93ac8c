/*
 * Builds an in-game editor for the live remote configuration out of the record's own described
 * members. Each public member becomes a field with text-based read and write functions; LoadData
 * filters and orders these into row data, and ReloadData turns every entry into a header, check
 * box or text box. An edit goes straight into the shared record, so it takes effect without a
 * confirming step. Closing the window may also save a local JSON copy, depending on the remote
 * sync setting.
 */
#include "game/devtools/remote_config_dev.h"

#include <charconv>

#include "game/data/config/remote_config_sdk.h"
#include "game/data/local/core_data.h"
#include "game/data/local/file_helper.h"
#include "game/foundation/unicode.h"
#include "platform/engine/describe.h"
#include "platform/ui/rect.h"
#include "platform/ui/scroll_view.h"

namespace game::devtools {
namespace {

constexpr double kMessageSeconds = 3;
// Compared with the described member names to put that field first, so it must match the member's
// spelling exactly.
constexpr std::string_view kRemoteSyncField = "enableRemoteSync";

// The whole text, or nothing: "12abc" is no number.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    // The parse must use up the whole text, so "1.5" is refused for a whole number because it
    // stops at the point. Leading spaces, a leading plus sign and values out of the type's range
    // are refused too.
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Hides the member's type behind functions that take and return text, so the rows can treat all
// fields alike. The functions keep a pointer to the member, not to a record, and work on whichever
// record they are given. A write that returns false has left the record unchanged.
template <class T>
FieldInfo Describe(std::string name, T RemoteConfigData::* member) {
    FieldInfo field{.name = std::move(name)};
    // The branch is chosen at compile time because the number parser would not compile for bool or
    // string members.
    if constexpr (std::is_same_v<T, bool>) {
        field.type = FieldType::Bool;
        field.read = [member](const RemoteConfigData& record) {
            return std::string(record.*member ? "true" : "false");
        };
        field.write = [member](RemoteConfigData& record, const std::string& text) {
            if (text != "true" && text != "false") return false;
            record.*member = text == "true";
            return true;
        };
    } else if constexpr (std::is_same_v<T, std::string>) {
        field.type = FieldType::Text;
        field.read = [member](const RemoteConfigData& record) { return record.*member; };
        field.write = [member](RemoteConfigData& record, const std::string& text) {
            record.*member = text;
            return true;
        };
    } else {
        field.type = std::is_floating_point_v<T> ? FieldType::Float : FieldType::Int;
        // The default format of a floating-point number is the shortest text that parses back to
        // the same value, so showing a value and writing it back loses nothing.
        field.read = [member](const RemoteConfigData& record) { return fmt::format("{}", record.*member); };
        field.write = [member](RemoteConfigData& record, const std::string& text) {
            const std::optional<T> parsed = ParseNumber<T>(text);
            if (parsed) record.*member = *parsed;
            return parsed.has_value();
        };
    }
    return field;
}

std::string LabelOf(std::string_view name) {
    std::string label(name);
    std::ranges::replace(label, '_', ' ');
    return label;
}

}  // namespace

std::vector<FieldInfo> GetAllField() {
    std::vector<FieldInfo> fields;
    using Fields = boost::describe::describe_members<RemoteConfigData, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Fields>([&](auto member) { fields.push_back(Describe(member.name, member.pointer)); });
    // Brings the sync switch to the top while the other fields keep the order in which the record
    // declares them.
    std::ranges::stable_partition(fields, [](const FieldInfo& field) { return field.name == kRemoteSyncField; });
    return fields;
}

// The rows.

void UIComponent::Init(const FieldInfo& field, Message message) {
    // The field is copied into the row, since the input handlers use it long after this call. The
    // derived rows call this first, and their text or toggle must already be assigned because the
    // value is filled in here.
    fieldInfo = field;
    onMessage = std::move(message);
    Self().name = field.name;
    SetLabel(LabelOf(field.name));
    switch (field.type) {
        case FieldType::Color:
            Log::Error("Not implemented for field Color!");
            break;
        case FieldType::Text:
        case FieldType::Class: {
            // The service's text, as it sent it; without one, what the record holds.
            const std::string remote = RemoteConfigSDK::Instance().GetValueByKey(field.name);
            SetValue(remote.empty() ? field.read(RemoteConfigSDK::Data()) : remote);
            break;
        }
        default:
            SetValue(field.read(RemoteConfigSDK::Data()));
    }
}

void UICheckBox::Init(const FieldInfo& field, Message message) {
    UIComponent::Init(field, std::move(message));
    // Filling the row sets the toggle without telling anybody, so only a tap comes here.
    toggle->onChanged.Subscribe(this,
                                [this](bool on) { fieldInfo->write(RemoteConfigSDK::Data(), on ? "true" : "false"); });
}

void UITextBox::Init(const FieldInfo& field, Message message) {
    UIComponent::Init(field, std::move(message));
    // Subscribed after the base has filled the box, so the handler always finds a field and a
    // value to compare with.
    inputField->onEndEdit.Subscribe(this, &UITextBox::OnEndEdit);
}

void UITextBox::SetValue(const std::string& value) {
    inputField->text = value;
    // Remembers what the box was filled with; OnEndEdit compares against it to tell an edit from a
    // mere visit.
    shown = value;
}

void UITextBox::OnEndEdit(const std::string& typed) {
    // A box that was only looked at must not write the text it was filled with over the live value.
    if (typed == shown) return;
    RemoteConfigData& record = RemoteConfigSDK::Data();
    switch (fieldInfo->type) {
        case FieldType::Color:
            Log::Error("Not implemented!");
            return;
        case FieldType::Class:
            // An emptied box is ignored for this type, so the record keeps its value.
            if (typed.empty()) return;
            break;
        default:
            break;
    }
    // If an integer field holds 5 and "12abc" is typed, the write fails, the record still holds 5,
    // the message is reported and the box shows 5 again. After a success the typed text becomes
    // the new reference, so leaving the box again writes nothing.
    if (fieldInfo->write(record, typed)) {
        shown = typed;
        return;
    }
    const std::string message = "Input of field: " + LabelOf(fieldInfo->name) + " not correct! Reset!";
    Log::Warning("{} (typed: {})", message, typed);
    if (onMessage) onMessage(message);
    SetValue(fieldInfo->read(record));
}

void UIHeader::Init(const std::string& title) {
    Self().name = "Header: " + title;
    titleTxt->text = title;
}

// The editor.

Ref<RemoteConfigDev> RemoteConfigDev::Wire(Object& editor) {
    auto& dev = editor.Add<RemoteConfigDev>();
    Object& window = editor.Find("Window");
    dev.scrollerData = window.Find("List/Content");
    dev.txtMessage = window.Find<Text>("Message/Text");
    dev.ifSearch = window.Find<TextInput>("Search/Input");
    dev.btnSearch = window.Find<Button>("Search/Find");
    dev.btnShareFileLocal = window.Find<Button>("Share");
    dev.btnClose = window.Find<Button>("Close");
    return dev;
}

void RemoteConfigDev::OnCreate() {
    // The box around the message text is what gets hidden; OnResult shows it when there is
    // something to say.
    txtMessage->Self().Parent()->Hide();
}

void RemoteConfigDev::OnStart() {
    ifSearch->onChanged.Subscribe(this, &RemoteConfigDev::IfSearchOnValueChanged);
    btnSearch->onClick.Subscribe(this, &RemoteConfigDev::OnButtonSearchClick);
    btnShareFileLocal->onClick.Subscribe(this, &RemoteConfigDev::OnButtonShareFileLocalClick);
    btnClose->onClick.Subscribe(this, &RemoteConfigDev::OnButtonCloseClick);
}

void RemoteConfigDev::OnEnable() {
    LoadData();
}

void RemoteConfigDev::LoadData(const std::optional<std::string>& search) {
    data.clear();
    // No search and an empty search mean the same: an empty text is found in every name, so all
    // fields are listed. Both sides are lowered, so case does not matter.
    const std::string wanted = search ? ToLower(*search) : std::string();
    for (const FieldInfo& field : GetAllField()) {
        if (wanted.empty()) {
            // Headers appear only in the full list, each right above the field whose name is its
            // key. A filtered list could otherwise show a header with none of its fields.
            if (const auto header = headerData.find(field.name); header != headerData.end()) {
                data.push_back({header->second, std::nullopt});
            }
        }
        if (ToLower(field.name).find(wanted) != std::string::npos) data.push_back({field.name, field});
    }
    ReloadData();
}

void RemoteConfigDev::ReloadData() {
    for (Object& row : scrollerData->Children()) row.Destroy();
    for (int row = 0; row < GetNumberOfCells(); ++row) GetCellView(row);
    // The new list may be much shorter than the old one, so the view goes back to the top.
    scrollerData->Parent()->Require<ScrollView>().SetOffset(0);
}

float RemoteConfigDev::GetCellViewSize(int row) const {
    // An entry without a field is a header; GetCellView makes the same distinction.
    return data.at(row).fieldInfo ? kRowHeight : kHeaderHeight;
}

Object& RemoteConfigDev::GetCellView(int row) {
    const RowDataRemote& entry = data.at(row);
    // Each branch attaches the component and assigns its widgets before calling Init, which
    // already writes to them. Fields other than booleans share the text box, and their own write
    // function decides what input is valid.
    if (!entry.fieldInfo) {
        Object& view = Instantiate({"devtools/config_header"}, {.parent = scrollerData});
        auto& header = view.Add<UIHeader>();
        header.titleTxt = view.Find<Text>("Title");
        header.Init(entry.name);
        return view;
    }
    if (entry.fieldInfo->type == FieldType::Bool) {
        Object& view = Instantiate({"devtools/config_check_box"}, {.parent = scrollerData});
        auto& box = view.Add<UICheckBox>();
        box.labelTxt = view.Find<Text>("Label");
        box.toggle = view.Find<Toggle>("Toggle");
        // No message callback is needed, since the toggle writes only "true" or "false", which a
        // boolean field accepts.
        box.Init(*entry.fieldInfo, {});
        return view;
    }
    Object& view = Instantiate({"devtools/config_text_box"}, {.parent = scrollerData});
    auto& box = view.Add<UITextBox>();
    box.labelTxt = view.Find<Text>("Label");
    box.inputField = view.Find<TextInput>("Input");
    box.Init(*entry.fieldInfo, [this](const std::string& message) { OnResult(message); });
    return view;
}

void RemoteConfigDev::ShowSearch(const std::string& search) {
    // From the search button the two texts are equal, so the box keeps any spaces around the term
    // while the list is filtered by the trimmed one.
    if (Trim(ifSearch->text) != search) ifSearch->text = search;
    LoadData(search);
}

void RemoteConfigDev::OnButtonSearchClick() {
    const std::string trimmed = Trim(ifSearch->text);
    Log::Info("BtnSearchOnClick: {}", trimmed);
    ShowSearch(trimmed);
}

void RemoteConfigDev::IfSearchOnValueChanged(const std::string& text) {
    ShowSearch(text);
}

void RemoteConfigDev::OnResult(const std::string& message) {
    Object& box = *txtMessage->Self().Parent();
    txtMessage->text = message;
    box.Show();
    // Each message has its own timer, which goes by real time.
    StartRoutine([box = Ref<Object>(&box)]() -> Routine {
        co_await RealSeconds(kMessageSeconds);
        // The editor may have gone away during the wait, so the box is checked before it is used.
        if (box) box->Hide();
    });
}

void RemoteConfigDev::OnButtonCloseClick() {
    // The edits are already in the live record; this step only makes them last beyond the session.
    SaveLocalConfig();
    Hide();
}

void RemoteConfigDev::SaveLocalConfig() const {
    // With remote sync on, no local copy is written. With it off, the record and its loaded flag
    // are saved together as indented JSON. Without a data folder nothing is written, as the path
    // would otherwise be relative to the working directory.
    if (CoreData::Instance().globalData.EnableRemoteSync) return;
    const RemoteConfigSDK& loader = RemoteConfigSDK::Instance();
    const Json copy = Json::Members{{"remoteConfigData", ToJson(loader.remoteConfigData)}, {"loaded", loader.loaded}};
    if (Runtime::Current().Options().dataFolder.empty()) return;
    if (!FileHelper::SaveFile(copy.Dump(2), GetLocalConfigPath()))
        Log::Error("Could not write {}", GetLocalConfigPath().string());
}

std::filesystem::path RemoteConfigDev::GetLocalConfigPath() {
    return Runtime::Current().Options().dataFolder / (std::string(LOCALCONFIG) + ".json");
}

void RemoteConfigDev::OnButtonShareFileLocalClick() const {
    Log::Info("The local copy is at {}", GetLocalConfigPath().string());
}

}  // namespace game::devtools
