// Texts of the member workflow, in UTF-8 as the window shows them.
#pragma once

#include <string>

namespace workflow {

inline constexpr const char* kEnterName = "Введите имя";
inline constexpr const char* kBadCharacters =
    "Использованы недопустимые символы. Для ввода используйте только латинские буквы и цифры";
inline constexpr const char* kNameTaken = "Введите другое имя";
inline constexpr const char* kBaseFull = "База клиентов заполнена: в ней уже 32767 клиентов, больше записать нельзя";
inline constexpr const char* kCongratulations = "ПОЗДРАВЛЯЕМ! Вы можете купить следующий уровень!";
inline constexpr const char* kLevelAlreadyHeld = "У вас уже есть этот уровень";
inline constexpr const char* kWaitFiveDays =
    "Подождите 5 дней, возможно у вашего куратора много заказов. После програма выдаст другие адреса";

// "2 уровня": after "Создание ключа " on the main window.
std::string level_info_caption(int level);
// "2 уровень": the title of the main window's top strip.
std::string level_info2_caption(int level);
std::string package_ready_message(const std::string& package_path);
std::string order_written_message(const std::string& order_file);

} // namespace workflow
