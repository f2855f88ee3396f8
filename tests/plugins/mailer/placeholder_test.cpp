// Until the plug-in has tests of its own.
