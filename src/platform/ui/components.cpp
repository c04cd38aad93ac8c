/*
 * Registers the listed widget types with the given registry; a type left out of the list is not
 * added here.
 */
#include "platform/ui/components.h"

#include "platform/engine/prefab.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/stick.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"

namespace platform::ui {

void RegisterComponents(ComponentTypes& types) {
    using All = boost::mp11::mp_list<Canvas, Rect, Group, Mask, Row, Column, Grid, Box, Image, SceneView, Text, Button,
                                     Toggle, Slider, ScrollView, TextInput, Stick, BackHandler>;
    // The loop makes a value of each element, so the types are wrapped in empty tags and no widget
    // is constructed.
    boost::mp11::mp_for_each<boost::mp11::mp_transform<std::type_identity, All>>(
        [&]<class T>(std::type_identity<T>) { types.Add<T>(); });
}

}  // namespace platform::ui
