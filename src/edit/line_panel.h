#pragma once

namespace kelo {

// The line panel's control values, as the edit dialog holds them when its
// edit button runs in line mode. Field names follow the controls.
struct LinePanelValues {
    bool option9 = false;   // "連結": add Line records that connect the two lines
    bool option10 = false;  // "接合": move the second line onto an end of the first
    bool check14 = false;   // "始始": start of the first line, start of the second
    bool check15 = false;   // "始終": start of the first, end of the second
    bool check16 = false;   // "終始": end of the first, start of the second
    bool check17 = false;   // "終終": end of the first, end of the second
    bool check18 = false;   // "最短": connect by the shortest distance (connect only)
};

}  // namespace kelo
