// The enumeration tables of the area-scan applets' camera parameters: display name, value and
// symbol of every accepted value, in the order the descriptions list them. Setters check values
// against them; the description builder lists them.
#pragma once

#include <array>

#include "applets/common/vocabulary/AppletProfile.h"

namespace velq::enums {

inline constexpr std::array<EnumEntry, 2> onOff{{{"On", 1, "FG_ON"}, {"Off", 0, "FG_OFF"}}};
// Commands: writing the one value carries them out.
inline constexpr std::array<EnumEntry, 1> apply{{{"Apply", 1, "FG_APPLY"}}};

inline constexpr std::array<EnumEntry, 2> bitAlignments{{
    {"Left Aligned", 1, "FG_LEFT_ALIGNED"},
    {"Right Aligned", 0, "FG_RIGHT_ALIGNED"},
}};

inline constexpr std::array<EnumEntry, 2> lutTypes{{
    {"Processor", 3, "LUT_TYPE_PROCESSING"},
    {"User file", 0, "LUT_TYPE_CUSTOM"},
}};

inline constexpr std::array<EnumEntry, 2> generatorSources{{
    {"Camera", 0, "FG_CAMPORT"},
    {"Generator", 1, "FG_GENERATOR"},
}};

inline constexpr std::array<EnumEntry, 3> firstPortTriggerModes{{
    {"Generator", 1, "ATM_GENERATOR"},
    {"External", 2, "ATM_EXTERNAL"},
    {"Software", 4, "ATM_SOFTWARE"},
}};
// The other ports can also follow the first port's trigger through the slave mode.
inline constexpr std::array<EnumEntry, 4> otherPortTriggerModes{{
    {"Generator", 1, "ATM_GENERATOR"},
    {"External", 2, "ATM_EXTERNAL"},
    {"Software", 4, "ATM_SOFTWARE"},
    {"Synchronized", 3, "ATM_SYNCHRONIZED"},
}};
inline constexpr std::array<EnumEntry, 3> triggerStates{{
    {"Active", 0, "TS_ACTIVE"},
    {"Async Stop", 1, "TS_ASYNC_STOP"},
    {"Sync Stop", 2, "TS_SYNC_STOP"},
}};

inline constexpr std::array<EnumEntry, 8> triggerInputSources{{
    {"Trigger Source 0", 0, "TRGINSRC_0"},
    {"Trigger Source 1", 1, "TRGINSRC_1"},
    {"Trigger Source 2", 2, "TRGINSRC_2"},
    {"Trigger Source 3", 3, "TRGINSRC_3"},
    {"Trigger Source 4", 4, "TRGINSRC_4"},
    {"Trigger Source 5", 5, "TRGINSRC_5"},
    {"Trigger Source 6", 6, "TRGINSRC_6"},
    {"Trigger Source 7", 7, "TRGINSRC_7"},
}};
inline constexpr std::array<EnumEntry, 2> triggerInputPolarities{{
    {"Low Active", 1, "LOW_ACTIVE"},
    {"High Active", 0, "HIGH_ACTIVE"},
}};
// One row per pulse-form generator of the applet (AppletProfile::pulseFormGeneratorCount).
inline constexpr std::array<EnumEntry, 4> pulseGenerators{{
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Pulse Generator 2", 2, "PULSEGEN2"},
    {"Pulse Generator 3", 3, "PULSEGEN3"},
}};

// The values of read-only parameters: no setter checks against them, the descriptions list them.
inline constexpr std::array<EnumEntry, 2> yesNo{{{"Yes", 1, "FG_YES"}, {"No", 0, "FG_NO"}}};
inline constexpr std::array<EnumEntry, 2> busyFlags{{
    {"Busy Flag is set", 1, "IS_BUSY"},
    {"Busy Flag is not set", 0, "IS_NOT_BUSY"},
}};
inline constexpr std::array<EnumEntry, 2> lutImplementations{{
    {"Full LUT", 0, "LUT_IMPLEMENTATION_FULL_LUT"},
    {"KneeLUT", 1, "LUT_IMPLEMENTATION_KNEELUT"},
}};
// The Bayer pattern that starts at the top left corner, in the order the setter searches it.
inline constexpr std::array<EnumEntry, 4> bayerPatterns{{
    {"Green Followed By Red", 3, "GreenFollowedByRed"},
    {"Green Followed By Blue", 0, "GreenFollowedByBlue"},
    {"Red Followed By Green", 2, "RedFollowedByGreen"},
    {"Blue Followed By Green", 1, "BlueFollowedByGreen"},
}};

}  // namespace velq::enums
