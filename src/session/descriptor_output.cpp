/*
 * Passes stream output unbuffered to a descriptor it owns; one is held at a time, and -1 means
 * none.
 */
#include "session/descriptor_output.h"

#include <cstddef>

#include "foundation/platform_files.h"

namespace kelvane {

DescriptorOutput::~DescriptorOutput() { close(); }

void DescriptorOutput::adopt(int descriptor) {
    close();
    descriptor_ = descriptor;
}

bool DescriptorOutput::close() {
    if (descriptor_ < 0) return true;
    const bool closed = closeDescriptor(descriptor_);
    // Forgotten even when closing failed, so that a later close() cannot hit a reused number.
    descriptor_ = -1;
    return closed;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize DescriptorOutput::xsputn(const char* bytes, std::streamsize count) {
    // All or nothing: a return of 0 makes the writing ostream set its badbit.
    if (descriptor_ < 0 || !writeToDescriptor(descriptor_, bytes, static_cast<std::size_t>(count)))
        return 0;
    return count;
}

}  // namespace kelvane
