/*
 * Keeps the time from which a gift box can be opened and carries it through the settings store as
 * text. Claim moves that time on by cooldownTime and saves it. LoadBoxData brings it back, or
 * starts a wait of unlockTime when there is nothing readable.
 */
#include "menu/GiftBox.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Culture.h"
#include "platform/time/DeviceClock.h"

bool GiftBox::IsReady() const {
    return engine::DeviceClock::now() >= nextAvailableTime;
}

std::string GiftBox::GetTimeRemaining() const {
    const engine::TimeSpan remaining = nextAvailableTime - engine::DeviceClock::now();
    // At exactly zero the text is still 00:00:00, although IsReady already answers true.
    if (remaining.totalSeconds() < 0.0) return "Ready!";
    return engine::format("{0:D2}:{1:D2}:{2:D2}", remaining.hours(), remaining.minutes(),
                          remaining.seconds());
}

void GiftBox::Claim() {
    nextAvailableTime = engine::DeviceClock::now() + engine::TimeSpan::fromSeconds(cooldownTime);
    SaveBoxData();
}

void GiftBox::SaveBoxData() const {
    engine::SettingsStore& store = engine::Engine::get().store();
    const engine::DateTime local = engine::DeviceClock::toLocal(nextAvailableTime);
    // LoadBoxData parses this same general form, so the two must change together.
    store.setString(storedKey(), engine::Culture::current().formatGeneral(local));
    store.save();
}

void GiftBox::LoadBoxData() {
    engine::SettingsStore& store = engine::Engine::get().store();
    if (store.hasKey(storedKey())) {
        const std::string text = store.getString(storedKey(), "");
        if (const auto stored = engine::Culture::current().parseGeneral(text)) {
            nextAvailableTime = *stored;
            return;
        }
        // Written in another culture (the device's language or region changed): as if nothing were stored;
        // the next save writes the current culture's form.
        engine::Log::error(
            "Gift box {0}: the stored next time \"{1}\" cannot be read in culture {2}; it opens after {3} s",
            boxID, text, engine::Culture::current().name(), unlockTime);
    }
    // Reached without a stored key as well as with unreadable text. The value stays in memory
    // until SaveBoxData writes it.
    nextAvailableTime = engine::DeviceClock::now() + engine::TimeSpan::fromSeconds(unlockTime);
}
