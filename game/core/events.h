// Typed events over the bus. Each event is a struct whose fields are its payload in order, so a payload
// in the wrong order or of the wrong type fails to compile:
//
//   Post(LoadLevelGallery{"santa", 2});
//   auto id = On<LoadLevelGallery>([](const LoadLevelGallery& e) { ... });
//   EventController::Instance().OnNotify.Remove(id);
//
// Underneath it is the same bus (EventController, EventName and its boxed argument arrays), so raw
// listeners and typed ones see the same posts.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "engine/render/color.h"
#include "game/core/category_types.h"
#include "game/core/event_args.h"
#include "game/core/event_controller.h"
#include "game/core/event_list.h"
#include "game/core/event_names.h"

namespace game {

// An event with no payload.
template <EventName N>
struct EmptyEvent {
    static constexpr EventName NAME = N;
    auto Fields() const { return std::tuple<>(); }
    auto Fields() { return std::tuple<>(); }
};

struct ShowColoringLevelList : EmptyEvent<EventName::ShowColoringLevelList> {};
struct SetLevelIcon : EmptyEvent<EventName::SetLevelIcon> {};
struct Setting : EmptyEvent<EventName::Setting> {};
struct PlayDrawingMode : EmptyEvent<EventName::PlayDrawingMode> {};
struct SkipLevelDrawing : EmptyEvent<EventName::SkipLevelDrawing> {};
struct OpenGalleryMenu : EmptyEvent<EventName::OpenGalleryMenu> {};
struct UnloadLevelGallery : EmptyEvent<EventName::UnloadLevelGallery> {};
struct Undo : EmptyEvent<EventName::Undo> {};
struct Forward : EmptyEvent<EventName::Forward> {};
struct BackToMenuFromColoring : EmptyEvent<EventName::BackToMenuFromColoring> {};
struct BackToMenuFromDrawing : EmptyEvent<EventName::BackToMenuFromDrawing> {};
struct FinishColoring : EmptyEvent<EventName::FinishColoring> {};
struct UpdateLevelThumnail : EmptyEvent<EventName::UpdateLevelThumnail> {};
struct LoadLevelComplete : EmptyEvent<EventName::LoadLevelComplete> {};

struct LoadLevelGallery {
    static constexpr EventName NAME = EventName::LoadLevelGallery;
    std::string id;
    int step = 0;
    auto Fields() const { return std::tie(id, step); }
    auto Fields() { return std::tie(id, step); }
};

struct LoadLevelColoring {
    static constexpr EventName NAME = EventName::LoadLevelColoring;
    int level = 1;  // 1-based
    CategoryTypes category = CategoryTypes::Vehicle;
    auto Fields() const { return std::tie(level, category); }
    auto Fields() { return std::tie(level, category); }
};

struct StartFillColor {
    static constexpr EventName NAME = EventName::StartFillColor;
    int regionIndex = 0;
    auto Fields() const { return std::tie(regionIndex); }
    auto Fields() { return std::tie(regionIndex); }
};

struct ChooseColor {
    static constexpr EventName NAME = EventName::ChooseColor;
    tt::Color color{1.0f};
    auto Fields() const { return std::tie(color); }
    auto Fields() { return std::tie(color); }
};

struct ShowAdBreak {
    static constexpr EventName NAME = EventName::ShowAdBreak;
    std::string placement;
    std::function<void()> completion;  // may be empty
    auto Fields() const { return std::tie(placement, completion); }
    auto Fields() { return std::tie(placement, completion); }
};

// The boxed argument array of an event, fields in order.
template <class E>
EventArgs ToEventArgs(const E& event) {
    return std::apply([](const auto&... field) { return EventArgs{std::any(field)...}; }, event.Fields());
}

// The event read back from a posted array; empty when an element is missing or of another type.
template <class E>
std::optional<E> FromEventArgs(const EventArgs& p) {
    E event{};
    bool complete = true;
    std::size_t index = 0;
    std::apply(
        [&](auto&... field) {
            ((complete = complete && [&] {
                  using Field = std::remove_reference_t<decltype(field)>;
                  const Field* value = EventArg<Field>(p, index++);
                  if (value) field = *value;
                  return value != nullptr;
              }()),
             ...);
        },
        event.Fields());
    if (!complete) return std::nullopt;
    return event;
}

template <class E>
void Post(const E& event) {
    EventController::Instance().Notify(E::NAME, ToEventArgs(event));
}

// Subscribes `handler` to posts of E. A post whose payload does not read as E is logged and skipped.
template <class E>
CallbackId On(std::function<void(const E&)> handler) {
    return EventController::Instance().OnNotify.Add(
        [handler = std::move(handler)](EventName name, const EventArgs& p) {
            if (name != E::NAME) return;
            if (const std::optional<E> event = FromEventArgs<E>(p)) {
                handler(*event);
            } else {
                LogMalformedEvent(name);
            }
        });
}

}  // namespace game
