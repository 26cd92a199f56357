/*
 * Forwards each typed key to the settings store under its name. The reads pass no default, so
 * `firstRun` plays no part in them.
 */
#include "controller/SettingKeys.h"

#include "platform/storage/Settings.h"

int IntKey::get() const { return engine::Settings::GetInt(name); }
void IntKey::set(int value) const { engine::Settings::SetInt(name, value); }

float FloatKey::get() const { return engine::Settings::GetFloat(name); }
void FloatKey::set(float value) const { engine::Settings::SetFloat(name, value); }

std::string TextKey::get() const { return engine::Settings::GetString(name); }
void TextKey::set(std::string_view value) const { engine::Settings::SetString(name, value); }
