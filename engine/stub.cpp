// Keeps the platform library non-empty before its back ends land.
namespace sc { void PlatformLibraryAnchor() {} }
