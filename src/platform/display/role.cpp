/*
 * Streams a role as its word here, so role.h needs only the forward declarations of <iosfwd>.
 */
#include "role.h"

#include <ostream>

namespace mirlox {

std::ostream& operator<<(std::ostream& out, Role role) { return out << roleWord(role); }

}  // namespace mirlox
