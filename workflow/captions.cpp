/*
 * Puts a level number, a package path or an order file's name into the fixed Russian wording
 * around it.
 */
#include "workflow/captions.h"

namespace workflow {

std::string level_info_caption(int level) {
    return std::to_string(level) + " уровня";
}

std::string level_info2_caption(int level) {
    return std::to_string(level) + " уровень";
}

std::string package_ready_message(const std::string& package_path) {
    return "Файл " + package_path + " готов к отправке";
}

std::string order_written_message(const std::string& order_file) {
    return "Контакты записаны в файл " + order_file;
}

} // namespace workflow
