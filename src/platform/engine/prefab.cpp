/*
 * Builds a tree of objects from JSON prefab files. One Loader serves one LoadPrefab call and owns
 * the scopes, which the JSON cursors refer to until the load ends. For each node the prefab it
 * starts from is applied first, then its own members, then its overrides, so later values replace
 * earlier ones. Components are added on the way, but their fields wait in a list until the tree
 * stands. A "$name" value is looked up in the scope it was written in, then in those outside it,
 * which end with the palette.
 */
#include "platform/engine/prefab.h"

#include <cctype>
#include <deque>
#include <list>

#include "platform/engine/catalogue.h"
#include "platform/engine/layers.h"
#include "platform/engine/runtime.h"

namespace platform::engine {
namespace {

// Counts prefabs open inside one another, whether reached as a base or through a child.
constexpr int kMaxNesting = 16;
constexpr int kMaxCopies = 4096;

class Loader;

// One use of a prefab file, or one copy of a repeated child: the file's values under a set of parameters.
struct Scope : JsonSource {
    Scope(const Json& root, std::string name, Loader& loader, const Scope* outer)
        : JsonSource(root, std::move(name), UnknownMembers::Refuse), loader(loader), outer(outer) {}

    // The nearest scope that has the name wins. What comes back is the cursor stored there, with
    // its own source, so anything inside it is still looked up where it was written.
    JsonCursor At(const Json& value) const override {
        const JsonCursor written(value, *this);
        if (!value.IsString() || !value.AsString().starts_with('$')) return written;

        const std::string_view parameter = std::string_view(value.AsString()).substr(1);
        // A doubled sign stands for a plain one: "$$5" is the text "$5". The new text is kept in a
        // list, whose elements stay put, because the cursor refers to it.
        if (parameter.starts_with('$')) return {unescaped.emplace_back(parameter), *this};
        for (const Scope* scope = this; scope; scope = scope->outer) {
            if (auto found = scope->parameters.find(parameter); found != scope->parameters.end()) return found->second;
        }
        written.Fail(fmt::format("there is no parameter or palette colour \"{}\"", parameter));
    }

    Loader& loader;
    const Scope* outer;
    // The names are views into the JSON that declares them, which the loader's `files` keep alive.
    std::map<std::string_view, JsonCursor> parameters;
    mutable std::list<Json> unescaped;
};

// Other JSON sources have no loader behind them, so there is no tree in which to follow a path.
const Scope& ScopeOf(const JsonCursor& json) {
    const auto* scope = dynamic_cast<const Scope*>(&json.Source());
    if (!scope) json.Fail("only a prefab can name an object");
    return *scope;
}

void RefuseUnknown(const JsonCursor& json, std::initializer_list<std::string_view> known) {
    for (const auto& [key, member] : json.Members()) {
        if (std::ranges::count(known, key) == 0) JsonCursor(member, json.Source()).Fail("unknown member");
    }
}

template <class T>
T MemberOr(const JsonCursor& json, std::string_view key, T fallback) {
    if (const auto member = json.Find(key)) member->Read(fallback);
    return fallback;
}

// Builds the whole tree first and reads the components' fields afterwards, so that a field may name any object in it.
class Loader {
public:
    Loader() : palette(OpenFile("palette.json", nullptr)) {
        // Going through At lets a colour name another one that has already been entered.
        for (const auto& [key, colour] : palette.root.AsObject()) palette.parameters.emplace(key, palette.At(colour));
    }

    void Load(Object& target, const std::string& path, const Json& parameters) {
        // The palette is the outer scope, so the caller's values can use its colours too.
        const Scope& caller = scopes.emplace_back(parameters, "the parameters for " + path, *this, &palette);
        ApplyFile(target, path, parameters.IsNull() ? Given{} : Given{caller.At(parameters)});
        for (const auto& [type, component, fields] : unread) {
            // FollowPrefabPath starts its paths from this object, so it must be set before the
            // fields are read.
            reading = &component->Self();
            type->read(*component, fields);
        }
    }

    // The object whose component is being read.
    Object* reading = nullptr;

private:
    // Objects of values for a prefab's parameters. The first to have a value wins.
    using Given = std::vector<JsonCursor>;

    struct Unread {
        const ComponentTypes::Type* type;
        Component* component;
        JsonCursor fields;
    };

    // Each use gets a scope of its own, since the same file can be used with different parameters.
    // The parsed JSON is shared through the assets' cache, and holding it in `files` keeps the
    // scope's root alive.
    Scope& OpenFile(const std::string& file, const Scope* outer) {
        Assets& assets = Assets::Instance();
        const auto& json = files.emplace_back(
            assets.Cached<Json>(file, [&](const std::string&) { return Json::Parse(assets.Read(file), file); }));
        return scopes.emplace_back(*json, file, *this, outer);
    }

    void ApplyFile(Object& object, const std::string& path, const Given& given) {
        Scope& scope = OpenFile(path + ".json", &palette);
        const JsonCursor top(scope.root, scope);
        if (const auto declared = top.Find("params")) {
            // One by one, so that a default can follow an earlier parameter.
            for (const auto& [key, fallback] : declared->Members()) {
                for (const JsonCursor& values : given) {
                    // emplace leaves an existing entry alone, so values earlier in `given` win: a
                    // 5 from the first and a 3 from the second give 5.
                    if (const auto value = values.Find(key)) scope.parameters.emplace(key, *value);
                }
                if (!scope.parameters.contains(key)) scope.parameters.emplace(key, declared->At(fallback));
            }
        }
        for (const JsonCursor& values : given) {
            for (const auto& [key, value] : values.Members()) {
                if (scope.parameters.contains(key)) continue;
                // The cursor is made directly and not through At, so that the error points at the
                // value as written, even if that is a "$name".
                JsonCursor(value, values.Source()).Fail(scope.name + " has no such parameter");
            }
        }
        Apply(object, top);
    }

    void ApplyBase(Object& object, const JsonCursor& node, Given given) {
        // The node's own values go last, and so lose to those handed in from outside.
        if (const auto own = node.Find("with")) given.push_back(*own);
        const auto base = node.Find("prefab");
        if (!base) {
            if (!given.empty()) given.front().Fail("there is no \"prefab\" to give these to");
            return;
        }
        if (!Exists(base->Text())) base->Fail("there is no prefab \"" + base->Text() + "\"");
        // A prefab that starts from itself would never end. It fails here on the seventeenth
        // level.
        if (++nesting > kMaxNesting) base->Fail("the prefab contains itself");
        ApplyFile(object, base->Text(), given);
        --nesting;
    }

    bool Exists(const std::string& path) {
        const std::string file = path + ".json";
        // A file that already has a scope must exist, which spares asking the assets.
        return std::ranges::count(scopes, file, &Scope::name) > 0 || Assets::Instance().Exists(file);
    }

    void Apply(Object& object, const JsonCursor& node, bool isChild = false, Given given = {}) {
        ApplyBase(object, node, std::move(given));
        ApplyOwnMembers(object, node, isChild);
    }

    void ApplyOwnMembers(Object& object, const JsonCursor& node, bool isChild) {
        // Compares addresses, not contents: "params" is accepted only on the file's outermost
        // object. Elsewhere it goes on to ApplyMember and is refused as unknown.
        const bool isTop = &node.Value() == &node.Source().root;
        for (const auto& [key, member] : node.Members()) {
            if (key == "prefab" || key == "with" || key == "overrides" || key == "note" || key == "decor") continue;
            if ((key == "params" && isTop) || (key == "repeat" && isChild)) continue;
            ApplyMember(object, key, node.At(member));
        }
        // Waits until the members are applied, as an override may name a child that they add.
        if (const auto overrides = node.Find("overrides")) ApplyOverrides(object, *overrides);
    }

    void ApplyMember(Object& object, const std::string& key, const JsonCursor& value) {
        // A capital first letter marks a component. The cast is needed because isupper is
        // undefined for negative values.
        if (std::isupper(static_cast<unsigned char>(key[0]))) return AddComponent(object, key, value);
        if (key == "name") return value.Read(object.name);
        if (key == "tag") return value.Read(object.tag);
        if (key == "layer") return SetLayer(object, value);
        if (key == "active") return object.SetActive(value.Bool());
        if (key == "position") return object.SetLocalPosition(value.As<Vec3>());
        if (key == "rotation") return object.SetLocalRotation(Euler(value.As<Vec3>()));
        if (key == "scale") return object.SetLocalScale(value.As<Vec3>());
        if (key != "children") value.Fail("unknown member");
        for (const Json& child : value.Items()) AddChildren(object, value.At(child));
    }

    static void SetLayer(Object& object, const JsonCursor& name) {
        try {
            object.layer = Layers::Named(name.Text());
        } catch (const std::invalid_argument& error) {
            name.Fail(error.what());
        }
    }

    void AddComponent(Object& object, const std::string& name, const JsonCursor& fields) {
        const ComponentTypes::Type* type = options.catalogue->components.Find(name);
        if (!type) fields.Fail("unknown component");
        // When a base and the node built on it both name a component, the base's entry comes
        // first, so the node's fields are read last.
        unread.push_back({type, &type->findOrAdd(object), fields});
    }

    // Paths start at `object`. A path that leads nowhere is an error until the load has skipped
    // some decor, since after that the target may be among what was left out.
    void ApplyOverrides(Object& object, const JsonCursor& overrides) {
        for (const auto& [path, member] : overrides.Members()) {
            const JsonCursor patch = overrides.At(member);
            if (const Ref<Object> target = object.TryFind(path)) {
                Apply(*target, patch);
            } else if (!skippedDecor) {
                patch.Fail("there is no such object");
            }
        }
    }

    // By its own word, or else by that of the prefab it starts from.
    bool IsDecor(const JsonCursor& node, int depth = 0) {
        if (const auto decor = node.Find("decor")) return decor->Bool();
        const auto base = node.Find("prefab");
        // The depth limit ends a ring of files that start from each other. Apply then meets the
        // same ring and reports it.
        if (!base || depth > kMaxNesting || !Exists(base->Text())) return false;
        const Scope& scope = OpenFile(base->Text() + ".json", &palette);
        return IsDecor(JsonCursor(scope.root, scope), depth + 1);
    }

    void AddChildren(Object& parent, const JsonCursor& node) {
        // Comes before "repeat", so a skipped node makes none of its copies.
        if (!options.drawn && IsDecor(node)) {
            skippedDecor = true;
        } else if (const auto repeat = node.Find("repeat")) {
            AddCopies(parent, node, *repeat);
        } else {
            Apply(parent.AddChild(""), node, true);
        }
    }

    void AddCopies(Object& parent, const JsonCursor& node, const JsonCursor& repeat) {
        RefuseUnknown(repeat, {"count", "each", "step", "turn", "cycle"});
        const auto each = repeat.Find("each"), count = repeat.Find("count");
        if (each.has_value() == count.has_value()) repeat.Fail("expected either \"count\" or \"each\"");
        const auto copies = each ? std::ssize(each->Items()) : count->Integer(0, kMaxCopies);
        const Vec3 step = MemberOr(repeat, "step", Vec3(0)), turn = MemberOr(repeat, "turn", Vec3(0));

        for (int index = 0; index < copies; ++index) {
            Object& copy = parent.AddChild("");
            const JsonCursor common = WithCycle(node, repeat, index);
            each ? ApplyWithVariation(copy, common, WithCycle(each->At(each->Items()[index]), repeat, index))
                 : Apply(copy, common, true);

            // Only the first mark is replaced: "Lamp {}" becomes "Lamp 0", "Lamp 1" and so on.
            if (const auto mark = copy.name.find("{}"); mark != std::string::npos) {
                copy.name.replace(mark, 2, std::to_string(index));
            }
            // The turn swings each copy about the parent's origin as well as turning it. With a
            // turn of (0, 90, 0) and no step, a child at (0, 0, 2) gets copies at (0, 0, 2), (2,
            // 0, 0), (0, 0, -2) and (-2, 0, 0). A step is added before the swing, so it is turned
            // as well.
            const Quat swing = Euler(turn * static_cast<float>(index));
            copy.SetLocalPosition(swing * (copy.LocalPosition() + step * static_cast<float>(index)));
            copy.SetLocalRotation(swing * copy.LocalRotation());
        }
    }

    // A variation that names no prefab of its own gives its "with" to the common one.
    void ApplyWithVariation(Object& copy, const JsonCursor& common, const JsonCursor& variation) {
        const auto values = variation.Find("prefab") ? std::nullopt : variation.Find("with");
        Apply(copy, common, true, values ? Given{*values} : Given{});
        // Once its "with" has gone to the common prefab, the variation must not pass through
        // ApplyBase, which would refuse values that have no "prefab" beside them.
        values ? ApplyOwnMembers(copy, variation, false) : Apply(copy, variation);
    }

    // The same node, seen with the cycling parameters of one copy.
    JsonCursor WithCycle(const JsonCursor& node, const JsonCursor& repeat, int index) {
        const auto cycle = repeat.Find("cycle");
        if (!cycle) return node;
        const Scope& outer = ScopeOf(node);
        Scope& scope = scopes.emplace_back(outer.root, outer.name, *this, &outer);
        for (const auto& [key, member] : cycle->Members()) {
            const JsonCursor values = cycle->At(member);
            if (values.Items().empty()) values.Fail("expected at least one value");
            // The values come round again: with two of them, copy 2 takes 2 % 2 = 0, the first.
            // The empty list refused above would make this a division by zero.
            scope.parameters.emplace(key, values.At(values.Items()[index % values.Items().size()]));
        }
        return {node.Value(), scope};
    }

    const RuntimeOptions& options = Runtime::Current().Options();
    std::vector<std::shared_ptr<const Json>> files;
    // A deque does not move its elements when it grows at the end. Cursors and `outer` pointers
    // refer to these scopes, so a vector would leave them dangling.
    std::deque<Scope> scopes;
    // Must stay declared after `files` and `scopes`, because OpenFile adds to both while this is
    // being initialised.
    Scope& palette;
    std::vector<Unread> unread;
    int nesting = 0;
    bool skippedDecor = false;  // an override may then name what is not there
};

}  // namespace

void LoadPrefab(Object& target, const std::string& path, const Json& parameters) {
    // Adding a component to an active object runs its hooks at once, which would be before its
    // fields are read.
    if (target.IsActive()) throw std::logic_error(path + " must be loaded from a template, before its object wakes");
    Loader().Load(target, path, parameters);
}

const ComponentTypes::Type* ComponentTypes::Find(std::string_view name) const {
    const auto found = types.find(name);
    return found == types.end() ? nullptr : &found->second;
}

// Works only while Load is reading fields, as `reading` is null before that. The path starts at
// the object that holds the component, so "../Fill" names a sibling.
Object& FollowPrefabPath(const JsonCursor& json) {
    const Ref<Object> target = ScopeOf(json).loader.reading->TryFind(json.Text());
    if (!target) json.Fail("there is no object \"" + json.Text() + "\"");
    return *target;
}

}  // namespace platform::engine
