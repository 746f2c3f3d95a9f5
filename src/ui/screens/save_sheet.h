#pragma once

namespace SaveSheet {

bool Open();

}  // namespace SaveSheet
