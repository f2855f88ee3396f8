// Until the plug-in has sources of its own.
namespace VireoMailer {}
